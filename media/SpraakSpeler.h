#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "media/SoundPlayer.h"
#include "media/Spraak.h"

namespace media {

class SpraakMotor;

// Speech made on a worker thread and heard through the sound effects' own output, queued
// beside them in short pieces. Stands between the screens and the sound player, so that
// every effect first silences the speech: a word is never heard through an effect.
//
// The voice is loaded only while reading aloud is on; switched off, the worker and the
// library go again.
class SpraakSpeler : public QObject, public SoundPlayer, public Spraak {
public:
    using Beschikbaar = std::function<bool()>;
    using Maker = std::function<std::unique_ptr<SpraakMotor>()>;

    explicit SpraakSpeler(SoundPlayer& geluid);
    // With other ways to find and load the voice (tests).
    SpraakSpeler(SoundPlayer& geluid, Beschikbaar beschikbaar, Maker maker);
    ~SpraakSpeler() override;

    void play(const QByteArray& wavImage) override;
    void queueAside(const QByteArray& wavImage) override;
    int asideQueuedMs() const override;
    void stopAside() override;

    bool beschikbaar() override;
    bool aan() const override { return aan_; }
    void zetAan(bool aan) override;
    void zeg(const QString& tekst, const QObject* zolang) override;
    void stil() override;

    // Whether anything is still to be said or heard.
    bool spreekt() const;

private:
    void startWerker();
    void stopWerker();
    void werk();
    void voed();

    SoundPlayer& geluid_;
    Beschikbaar zoekStem_;
    Maker maker_;
    std::optional<bool> beschikbaar_;
    bool aan_ = false;

    QTimer voeder_;
    QMetaObject::Connection zolang_;

    // Shared with the worker.
    mutable std::mutex slot_;
    std::condition_variable wekker_;
    unsigned opdracht_ = 0;  // counts up with every text and every silencing
    std::optional<QString> tekst_;
    struct Stuk {
        QByteArray beeld;  // a WAV image
        int ms;
    };
    std::deque<Stuk> stukken_;
    int wachtendMs_ = 0;    // made but not yet handed to the sound player
    bool bezig_ = false;    // the worker is making the current text
    bool gehoord_ = false;  // pieces have gone to the sound player since the last silencing
    bool einde_ = false;
    std::thread werker_;
};

}  // namespace media
