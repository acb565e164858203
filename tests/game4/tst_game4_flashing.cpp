// The won and lost animations must not flash: no spot of the screen may change more than three
// times in any one second (faster flashing can set off seizures in photosensitive children).
// The animations' timers are driven on a clock of their own, and the screen grabbed after
// every 20 ms of animation time.

#include <array>
#include <vector>

#include "Contrast.h"
#include "Game4Fixture.h"

using namespace game4test;

namespace {

constexpr int kStapMs = 20;
constexpr int kMaxWisselsPerSeconde = 3;

// Remembers, per pixel, when it last changed, and finds any pixel changing more often than
// allowed within one second.
class FlitsMeter {
public:
    void frame(const QImage& image, int nowMs) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        if (previous_.isNull()) {
            previous_ = rgb;
            changes_.assign(size_t(rgb.width()) * rgb.height(), {-100000, -100000, -100000});
            return;
        }
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* now = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            const auto* before = reinterpret_cast<const QRgb*>(previous_.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                if (now[x] == before[x]) continue;
                auto& last = changes_[size_t(y) * rgb.width() + x];
                // This change and the three before it all within one second: four changes.
                if (nowMs - last[0] < 1000 && tooFast_++ == 0) {
                    where_ = QPoint(x, y);
                    when_ = nowMs;
                }
                last = {last[1], last[2], nowMs};
            }
        }
        previous_ = rgb;
    }
    int tooFast() const { return tooFast_; }
    QString where() const {
        return QStringLiteral("(%1, %2) at %3 ms").arg(where_.x()).arg(where_.y()).arg(when_);
    }

private:
    QImage previous_;
    std::vector<std::array<int, kMaxWisselsPerSeconde>> changes_;
    int tooFast_ = 0;
    QPoint where_;
    int when_ = 0;
};

// Runs the animation's timers for `ms` of animation time, as their intervals say.
void speel(game4::frmRaadwoord4& s, int ms, FlitsMeter& meter) {
    const QList<std::pair<ui::Timer*, std::function<void()>>> timers{
        {s.tmrGewonnen, [&] { s.tmrGewonnen_Timer(); }},
        {s.tmrVerloren, [&] { s.tmrVerloren_Timer(); }},
        {s.tmrVuur, [&] { s.tmrVuur_Timer(); }}};
    std::vector<int> next(timers.size(), 0);
    meter.frame(s.canvas()->grab().toImage(), 0);
    for (int now = kStapMs; now <= ms; now += kStapMs) {
        for (int i = 0; i < int(timers.size()); ++i) {
            auto& [timer, tick] = timers[i];
            if (!timer->isEnabled()) {
                next[i] = now + timer->interval();  // a timer started now ticks an interval on
                continue;
            }
            if (now >= next[i]) {
                tick();
                next[i] = now + timer->interval();
            }
        }
        meter.frame(s.canvas()->grab().toImage(), now);
    }
}

// Draws that change colour and picture at every draw.
void scriptChangingDraws(fakes::ScriptedRandom& random) {
    for (int i = 0; i < 600; ++i) random.draws.push_back(std::array{0.1, 0.5, 0.9}[i % 3]);
}

}  // namespace

class Game4FlashingTest : public QObject {
    Q_OBJECT
private slots:
    void animationsDoNotFlash_data();
    void animationsDoNotFlash();
    void proficiatReadableOnBlack();
};

void Game4FlashingTest::animationsDoNotFlash_data() {
    QTest::addColumn<QString>("letters");
    QTest::newRow("won") << "kastel";
    QTest::newRow("lost") << "bcdfgh";
}

void Game4FlashingTest::animationsDoNotFlash() {
    QFETCH(QString, letters);
    Game4Fixture f;
    auto& s = f.start();
    s.tmrAnimGif->setEnabled(false);  // the eyes wander on their own clock
    s.tmrAnimGif2->setEnabled(false);
    f.typeAll(letters.toLatin1().constData());
    QVERIFY(s.tmrGewonnen->isEnabled() || s.tmrVerloren->isEnabled());
    scriptChangingDraws(f.fx.random);
    FlitsMeter meter;
    speel(s, 3000, meter);
    QVERIFY2(meter.tooFast() == 0,
             qPrintable(QStringLiteral("%1 pixel changes too fast, first at %2")
                            .arg(meter.tooFast())
                            .arg(meter.where())));
    // The animation keeps its length: it ends after its 101 ticks.
    QVERIFY(!s.tmrGewonnen->isEnabled() && !s.tmrVerloren->isEnabled());
}

void Game4FlashingTest::proficiatReadableOnBlack() {
    for (int n = 1; n <= 6; ++n) {
        Game4Fixture f;
        auto& s = f.start();
        f.typeAll("kastel");
        f.fx.random.draws = {(n - 0.5) / 6};
        f.wonTicks(1);
        QVERIFY2(fakes::contrast(s.lblWoord->foreColor(), Qt::black) >= 4.5,
                 qPrintable(s.lblWoord->foreColor().name()));
    }
}

QTEST_MAIN(Game4FlashingTest)
#include "tst_game4_flashing.moc"
