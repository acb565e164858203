#pragma once

#include <QString>

class QObject;

namespace media {

// Reading aloud: a word or a text spoken in Dutch beside the program, while it goes on.
// Off until switched on; while off, or where the computer has no Dutch voice, nothing is said.
class Spraak {
public:
    virtual ~Spraak() = default;

    // Whether this computer can speak at all; where it cannot, the switch is not offered.
    virtual bool beschikbaar() = 0;
    virtual bool aan() const = 0;
    virtual void zetAan(bool aan) = 0;

    // Says the text after the sound playing now, cutting off what was being said. It stops
    // when `zolang` goes (a screen closing), at the next sound effect, or at stil().
    virtual void zeg(const QString& tekst, const QObject* zolang) = 0;
    virtual void stil() = 0;
};

// Speaks nowhere: for where no speech is wanted.
class GeenSpraak : public Spraak {
public:
    bool beschikbaar() override { return false; }
    bool aan() const override { return false; }
    void zetAan(bool) override {}
    void zeg(const QString&, const QObject*) override {}
    void stil() override {}
};

}  // namespace media
