#include "media/SpraakSpeler.h"

#include "media/SpraakMotor.h"
#include "media/WavImage.h"

namespace media {
namespace {

// Made ahead of what is heard: enough that a slow moment of the worker is not heard as a
// gap, little enough that a long help text never sits in memory whole.
constexpr int kVoorraadMs = 2000;
// Handed to the sound player ahead of what it is playing.
constexpr int kVooruitMs = 600;
// How often the pieces are handed on while speech goes on; each new piece also wakes it.
constexpr int kVoederMs = 100;

}  // namespace

SpraakSpeler::SpraakSpeler(SoundPlayer& geluid)
    : SpraakSpeler(geluid, SpraakMotor::beschikbaar, SpraakMotor::laad) {}

SpraakSpeler::SpraakSpeler(SoundPlayer& geluid, Beschikbaar beschikbaar, Maker maker)
    : geluid_(geluid), zoekStem_(std::move(beschikbaar)), maker_(std::move(maker)) {
    voeder_.setInterval(kVoederMs);
    voeder_.callOnTimeout(this, [this] { voed(); });
}

SpraakSpeler::~SpraakSpeler() {
    stopWerker();
}

void SpraakSpeler::play(const QByteArray& wavImage) {
    stil();
    geluid_.play(wavImage);
}

void SpraakSpeler::queueAside(const QByteArray& wavImage) {
    geluid_.queueAside(wavImage);
}

int SpraakSpeler::asideQueuedMs() const {
    return geluid_.asideQueuedMs();
}

void SpraakSpeler::stopAside() {
    geluid_.stopAside();
}

bool SpraakSpeler::beschikbaar() {
    // Looked for once: the library is opened and let go again.
    if (!beschikbaar_) beschikbaar_ = zoekStem_();
    return *beschikbaar_;
}

void SpraakSpeler::zetAan(bool aan) {
    if (aan == aan_) return;
    aan_ = aan;
    if (aan_ && beschikbaar())
        startWerker();
    else if (!aan_)
        stopWerker();
}

void SpraakSpeler::zeg(const QString& tekst, const QObject* zolang) {
    if (!aan_ || !werker_.joinable()) return;
    stil();
    if (zolang) zolang_ = connect(zolang, &QObject::destroyed, this, [this] { stil(); });
    {
        const std::lock_guard lock(slot_);
        tekst_ = tekst;
    }
    wekker_.notify_all();
    voeder_.start();
}

void SpraakSpeler::stil() {
    disconnect(zolang_);
    voeder_.stop();
    bool gehoord = false;
    {
        const std::lock_guard lock(slot_);
        ++opdracht_;
        gehoord = bezig_ || tekst_ || !stukken_.empty() || gehoord_;
        tekst_.reset();
        stukken_.clear();
        wachtendMs_ = 0;
        gehoord_ = false;
        // What the worker is still making is thrown away at its next piece.
        bezig_ = false;
    }
    wekker_.notify_all();
    // An effect follows at once: the output is touched only when speech was on it.
    if (gehoord) geluid_.stopAside();
}

bool SpraakSpeler::spreekt() const {
    {
        const std::lock_guard lock(slot_);
        if (bezig_ || tekst_ || !stukken_.empty()) return true;
    }
    return geluid_.asideQueuedMs() > 0;
}

void SpraakSpeler::startWerker() {
    if (werker_.joinable()) return;
    einde_ = false;
    werker_ = std::thread([this] { werk(); });
}

void SpraakSpeler::stopWerker() {
    stil();
    {
        const std::lock_guard lock(slot_);
        einde_ = true;
    }
    wekker_.notify_all();
    if (werker_.joinable()) werker_.join();
}

void SpraakSpeler::werk() {
    // Loaded here, so the screen never waits for the voice's files.
    const std::unique_ptr<SpraakMotor> motor = maker_();
    std::unique_lock lock(slot_);
    for (;;) {
        wekker_.wait(lock, [this] { return einde_ || tekst_.has_value(); });
        if (einde_) return;
        const QString tekst = *tekst_;
        tekst_.reset();
        const unsigned nummer = opdracht_;
        bezig_ = true;
        lock.unlock();
        if (motor) {
            const int frequentie = motor->frequentie();
            motor->spreek(tekst, [&](const std::int16_t* samples, int aantal) {
                Stuk stuk{monoWavImage(samples, aantal, frequentie), aantal * 1000 / frequentie};
                std::unique_lock wacht(slot_);
                const auto geldig = [&] { return !einde_ && nummer == opdracht_; };
                if (!geldig()) return false;
                wachtendMs_ += stuk.ms;
                stukken_.push_back(std::move(stuk));
                QMetaObject::invokeMethod(
                    this, [this] { voed(); }, Qt::QueuedConnection);
                wekker_.wait(wacht, [&] { return !geldig() || wachtendMs_ < kVoorraadMs; });
                return geldig();
            });
        }
        lock.lock();
        bezig_ = false;
        QMetaObject::invokeMethod(
            this, [this] { voed(); }, Qt::QueuedConnection);
    }
}

void SpraakSpeler::voed() {
    bool klaar = false;
    {
        const std::lock_guard lock(slot_);
        while (!stukken_.empty() && geluid_.asideQueuedMs() < kVooruitMs) {
            geluid_.queueAside(stukken_.front().beeld);
            wachtendMs_ -= stukken_.front().ms;
            stukken_.pop_front();
            gehoord_ = true;
        }
        klaar = !bezig_ && !tekst_ && stukken_.empty();
    }
    wekker_.notify_all();
    if (klaar)
        voeder_.stop();
    else if (!voeder_.isActive())
        voeder_.start();
}

}  // namespace media
