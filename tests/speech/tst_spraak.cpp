/*
 * Tests speech output. This covers SdlSoundPlayer's aside queue, SpraakMotor's speaking into a
 * callback, the text cleanup done by spraakTekst, and SpraakSpeler, which speaks through a
 * SoundPlayer. Opnemer stands in for the output: it logs each call in gebeurd and adds the queued
 * aside samples to an Opname, so length, loudness and the order of calls can be checked. init
 * skips the tests that need the voice when SpraakMotor::beschikbaar() is false.
 */
#include <QtTest>
#include <cmath>

#include "media/SdlSoundPlayer.h"
#include "media/SpraakMotor.h"
#include "media/SpraakSpeler.h"
#include "media/WavImage.h"

namespace {

// Collects chunks as they come: a running sample count and sum of squares. rms() gives 0 when
// there are no samples, and seconden divides by the rate it is given.
struct Opname {
    int samples = 0;
    double kwadraten = 0;
    double seconden(int frequentie) const { return double(samples) / frequentie; }
    double rms() const { return samples ? std::sqrt(kwadraten / samples) : 0; }
    void voegToe(const std::int16_t* s, int n) {
        for (int i = 0; i < n; ++i) kwadraten += double(s[i]) * s[i];
        samples += n;
    }
};

// Keeps what is queued beside the effects, as the real output would hear it.
class Opnemer : public media::SoundPlayer {
public:
    QStringList gebeurd;  // "play", "aside", "stop aside"
    Opname aside;
    void play(const QByteArray&) override { gebeurd << QStringLiteral("play"); }
    // Each queued image must be mono, signed 16-bit. Its length is in bytes, so it is halved to
    // get the sample count. frequentie keeps the rate of the last image.
    void queueAside(const QByteArray& beeld) override {
        gebeurd << QStringLiteral("aside");
        const auto wav = media::readWavImage(beeld);
        QVERIFY(wav && wav->channels == 1 && wav->type == media::SampleType::Signed16);
        aside.voegToe(reinterpret_cast<const std::int16_t*>(wav->samples), int(wav->length / 2));
        frequentie = wav->frequency;
    }
    void stopAside() override { gebeurd << QStringLiteral("stop aside"); }
    int frequentie = 0;
};

// Makes a 440 Hz sine at amplitude 8000 and 22050 Hz, ms long. For example, 500 ms gives 11025
// samples.
QByteArray toon(int ms) {
    constexpr int kFrequentie = 22050;
    std::vector<std::int16_t> samples(static_cast<size_t>(kFrequentie * ms / 1000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * double(i) / kFrequentie));
    return media::monoWavImage(samples.data(), int(samples.size()), kFrequentie);
}

}  // namespace

class TestSpraak : public QObject {
    Q_OBJECT
private slots:
    // The output itself: sound queued aside plays on while the program goes on; an effect
    // cuts it off.
    void naastDeEffecten() {
        media::SdlSoundPlayer output;
        output.queueAside(toon(1500));
        output.queueAside(toon(500));
        // After 1500 + 500 ms are queued, more than 1000 ms are waiting. Playback must bring that
        // under 1500 within 3 s.
        QVERIFY(output.asideQueuedMs() > 1000);
        QTRY_VERIFY_WITH_TIMEOUT(output.asideQueuedMs() < 1500, 3000);
        output.play(toon(100));
        // Playing an effect empties the aside queue at once, and stopAside does the same.
        QCOMPARE(output.asideQueuedMs(), 0);
        output.queueAside(toon(500));
        output.stopAside();
        QCOMPARE(output.asideQueuedMs(), 0);
    }

    void init() {
        // init runs before every test. naastDeEffecten needs no voice, so it is never skipped.
        if (QByteArray(QTest::currentTestFunction()) == "naastDeEffecten") return;
        if (!media::SpraakMotor::beschikbaar())
            QSKIP("espeak-ng's library or its Dutch voice is not installed");
    }

    void spreektWoordEnZin_data() {
        QTest::addColumn<QString>("tekst");
        QTest::newRow("word") << QStringLiteral("kasteel");
        QTest::newRow("capitals, as a word") << QStringLiteral("KASTEEL");
        QTest::newRow("proverb") << QStringLiteral("Wie niet waagt, die niet wint.");
        QTest::newRow("a word with marks the voice cannot say")
            << QStringLiteral("ka\u0001st\u20AC\u20ACl\U0001F600");
    }
    void spreektWoordEnZin() {
        QFETCH(QString, tekst);
        auto motor = media::SpraakMotor::laad();
        QVERIFY(motor);
        Opname opname;
        // spreek returns true when something was said. The callback gets each chunk and returns
        // true to go on.
        QVERIFY(motor->spreek(tekst, [&](const std::int16_t* s, int n) {
            opname.voegToe(s, n);
            return true;
        }));
        const double seconden = opname.seconden(motor->frequentie());
        // The speech must last from 0.3 to 4 s, with an RMS above 500.
        QVERIFY2(seconden >= 0.3 && seconden <= 4, qPrintable(QString::number(seconden)));
        QVERIFY2(opname.rms() > 500, qPrintable(QString::number(opname.rms())));
    }

    // Spelled out, K-A-S-T-E-E-L would take several times as long as the word. (The voice
    // varies by a few samples from one time to the next.)
    void hoofdlettersAlsWoord() {
        auto motor = media::SpraakMotor::laad();
        QVERIFY(motor);
        const auto lengte = [&](const QString& tekst) {
            Opname opname;
            motor->spreek(tekst, [&](const std::int16_t* s, int n) {
                opname.voegToe(s, n);
                return true;
            });
            return opname.samples;
        };
        const int woord = lengte(QStringLiteral("kasteel"));
        // Capitals and lower case may differ by less than a tenth of the word's sample count.
        QVERIFY(std::abs(lengte(QStringLiteral("KASTEEL")) - woord) < woord / 10);
    }

    void nietsTeZeggen() {
        auto motor = media::SpraakMotor::laad();
        QVERIFY(motor);
        int stukken = 0;
        const auto tel = [&](const std::int16_t*, int) { return ++stukken, true; };
        // For empty text or text of only unsayable marks, spreek returns false and never calls the
        // callback.
        QVERIFY(!motor->spreek(QString(), tel));
        QVERIFY(!motor->spreek(QStringLiteral("\u0001 @ \U0001F600"), tel));
        QCOMPARE(stukken, 0);
    }

    // A long text stops at once when asked, not after it has been made whole.
    void stoptHalverwege() {
        auto motor = media::SpraakMotor::laad();
        QVERIFY(motor);
        int stukken = 0;
        motor->spreek(QStringLiteral("Wie niet waagt, die niet wint. ").repeated(40),
                      [&](const std::int16_t*, int) { return ++stukken < 2; });
        QCOMPARE(stukken, 2);
    }

    void tekstVoorDeStem_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("gezegd");
        QTest::newRow("capitals") << "KASTEEL"
                                  << "kasteel";
        QTest::newRow("IJ") << "IJSBEER"
                            << "ijsbeer";
        QTest::newRow("proverb") << "Al is de leugen nog zo snel, de waarheid achterhaalt ze wel."
                                 << "al is de leugen nog zo snel, de waarheid achterhaalt ze wel.";
        QTest::newRow("apostrophe, hyphen, accents") << "'s Avonds zee-egel CAFÉ"
                                                     << "'s avonds zee-egel café";
        // As the expected text shows, line ends and tabs become single spaces, while the control
        // character, < > and & are dropped.
        QTest::newRow("line ends, tabs, controls, symbols")
            << "een\r\ntwee\tdrie\u0007 <vier> & vijf"
            << "een twee drie vier vijf";
    }
    void tekstVoorDeStem() {
        QFETCH(QString, tekst);
        QFETCH(QString, gezegd);
        QCOMPARE(media::spraakTekst(tekst), gezegd);
    }

    // Through the player: heard after the effect that is playing, cut off by the next effect
    // and by the screen that asked for it closing.
    void spelerZegtNaEffectEnZwijgt() {
        Opnemer opnemer;
        media::SpraakSpeler speler(opnemer);
        speler.zetAan(true);
        // The effect is played first, so "play" must come before "aside" in the log.
        speler.play(QByteArray("effect"));
        auto scherm = std::make_unique<QObject>();
        speler.zeg(QStringLiteral("kasteel"), scherm.get());
        QTRY_VERIFY_WITH_TIMEOUT(!speler.spreekt(), 5000);
        QCOMPARE(opnemer.gebeurd.value(0), QStringLiteral("play"));
        QCOMPARE(opnemer.gebeurd.value(1), QStringLiteral("aside"));
        const double seconden = opnemer.aside.seconden(opnemer.frequentie);
        QVERIFY2(seconden >= 0.3 && seconden <= 4, qPrintable(QString::number(seconden)));

        // A long text: the next effect silences it, and nothing more of it follows.
        speler.zeg(QStringLiteral("Wie niet waagt, die niet wint. ").repeated(20), scherm.get());
        // Waiting for more than three aside chunks makes sure the text is still being spoken when
        // the effect arrives.
        QTRY_VERIFY_WITH_TIMEOUT(opnemer.gebeurd.count(QStringLiteral("aside")) > 3, 5000);
        speler.play(QByteArray("effect"));
        const qsizetype naEffect = opnemer.gebeurd.size();
        // The effect logs "stop aside" and then "play". 500 ms later nothing more has been logged.
        QCOMPARE(opnemer.gebeurd.mid(naEffect - 2),
                 (QStringList{QStringLiteral("stop aside"), QStringLiteral("play")}));
        QTest::qWait(500);
        QCOMPARE(opnemer.gebeurd.size(), naEffect);
        QVERIFY(!speler.spreekt());

        // The screen closing.
        speler.zeg(QStringLiteral("Wie niet waagt, die niet wint. ").repeated(20), scherm.get());
        QTRY_VERIFY_WITH_TIMEOUT(opnemer.gebeurd.size() > naEffect + 2, 5000);
        // Deleting the QObject passed to zeg must end the speech with "stop aside".
        scherm.reset();
        QCOMPARE(opnemer.gebeurd.last(), QStringLiteral("stop aside"));
        QVERIFY(!speler.spreekt());
    }

    // Off, the voice is never loaded and nothing is said; on where there is no voice, neither.
    void uitOfZonderStem() {
        Opnemer opnemer;
        int geladen = 0;
        const auto maker = [&] {
            ++geladen;
            return media::SpraakMotor::laad();
        };
        media::SpraakSpeler uit(
            opnemer, [] { return true; }, maker);
        uit.zeg(QStringLiteral("kasteel"), nullptr);
        media::SpraakSpeler zonder(
            opnemer, [] { return false; }, maker);
        QVERIFY(!zonder.beschikbaar());
        zonder.zetAan(true);
        zonder.zeg(QStringLiteral("kasteel"), nullptr);
        QTest::qWait(300);
        // Neither player loaded the motor: uit was not switched on yet, and zonder has no voice.
        QCOMPARE(geladen, 0);
        QVERIFY(opnemer.gebeurd.isEmpty());

        // Switched on and off again, the voice goes with the switch.
        uit.zetAan(true);
        // Switching on loads the motor once, possibly after a delay, hence QTRY_COMPARE.
        QTRY_COMPARE(geladen, 1);
        uit.zetAan(false);
        uit.zeg(QStringLiteral("kasteel"), nullptr);
        QTest::qWait(300);
        // After being switched off, zeg must log nothing at all.
        QVERIFY(opnemer.gebeurd.isEmpty());
    }
};

QTEST_MAIN(TestSpraak)
#include "tst_spraak.moc"
