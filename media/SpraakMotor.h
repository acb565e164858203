#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace media {

// Dutch speech made by espeak-ng's library. The library is opened only when speech is first
// wanted, so a program that never speaks carries none of it, and a computer without it (or
// without its Dutch voice) simply has no speech. Not thread-safe: one thread uses one engine.
class SpraakMotor {
public:
    // Slower than the voice's own 175 words a minute, for children who are learning to read:
    // at 140 a word is clear without its vowels being drawn out into a chant.
    static constexpr int kWoordenPerMinuut = 140;

    // Whether the library and its Dutch voice are installed, found without keeping either.
    static bool beschikbaar();
    // The engine ready to speak Dutch, or nothing when it cannot be had.
    static std::unique_ptr<SpraakMotor> laad();

    ~SpraakMotor();
    SpraakMotor(const SpraakMotor&) = delete;
    SpraakMotor& operator=(const SpraakMotor&) = delete;

    int frequentie() const { return frequentie_; }

    // Hands the samples (mono, signed 16 bits) to `stuk` in pieces as they are made. Stops as
    // soon as `stuk` returns false. False when the text could not be spoken at all.
    using Stuk = std::function<bool(const std::int16_t* samples, int aantal)>;
    bool spreek(const QString& tekst, const Stuk& stuk);

private:
    struct Bibliotheek;
    explicit SpraakMotor(std::unique_ptr<Bibliotheek> bibliotheek, int frequentie);

    std::unique_ptr<Bibliotheek> bib_;
    int frequentie_;
};

// The text as it is given to the voice: in lower case, so that a word in capitals is read as
// a word and not spelled, and with only what can be said: letters, digits and the marks that
// shape a sentence. Anything else becomes a space.
QString spraakTekst(const QString& tekst);

}  // namespace media
