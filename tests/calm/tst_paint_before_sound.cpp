// What the screen shows at the moment a sound starts: the sound blocks the event loop, so
// anything not yet painted then stays unseen until the sound has ended.

#include <QScreen>
#include <QtTest>
#include <functional>

#include "../game2/Game2Fixture.h"
#include "../game3/Game3Fixture.h"
#include "../game5/Game5Fixture.h"

namespace {

// The window as the window system holds it, not as its widgets would paint it now.
QImage onScreen(QWidget* window) {
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage asPainted(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Plays a round to its end; the fake player grabs the window when it is asked to play
// `sound`. Returns whether the grab matched the widgets' own picture of that moment.
struct Grab {
    QImage shown;
    QImage expected;
};

std::function<void(const QByteArray&)> grabAt(const QByteArray& sound, QWidget* window,
                                              Grab& grab) {
    return [&grab, window, sound](const QByteArray& image) {
        if (image != sound) return;
        grab.shown = onScreen(window);
        grab.expected = asPainted(window);
    };
}

void compare(const Grab& grab, const char* name) {
    QVERIFY2(!grab.shown.isNull(), "the sound was not played");
    if (grab.shown != grab.expected) {
        grab.shown.save(QDir::temp().filePath(QStringLiteral("%1-on-screen.png").arg(name)));
        grab.expected.save(QDir::temp().filePath(QStringLiteral("%1-expected.png").arg(name)));
    }
    QVERIFY2(grab.shown == grab.expected, name);
}

}  // namespace

class PaintBeforeSoundTest : public QObject {
    Q_OBJECT
private slots:
    void game3LostShowsTheFeetBeforeTheScream();
    void game2LastWrongLetterShowsItsStageBeforeUhOh();
    void game5WonShowsTheWholeBoardBeforeHallelujah();
};

void PaintBeforeSoundTest::game3LostShowsTheFeetBeforeTheScream() {
    game3test::Game3Fixture f;
    auto& s = f.start({game3test::drawFor("KAT")});
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    Grab grab;
    f.fx.sound.onPlay = grabAt(game3test::kKreet, &s, grab);
    f.clickAll("BCDEFGH");
    QVERIFY(s.lineLVoet->isVisible());
    compare(grab, "game3-lost");
}

void PaintBeforeSoundTest::game2LastWrongLetterShowsItsStageBeforeUhOh() {
    game2test::Game2Fixture f;
    auto& s = f.play(1, 2);  // "kat", 12 chances
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    Grab grab;
    f.fx.sound.onPlay = grabAt(game2test::kUhoh, &s, grab);
    f.clickAll("bcdefghijlmn");
    compare(grab, "game2-lost");
}

void PaintBeforeSoundTest::game5WonShowsTheWholeBoardBeforeHallelujah() {
    game5test::Game5Fixture f;
    auto& s = f.open({game5test::drawFor(1)});
    s.mnuGemakkelijk->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    Grab grab;
    f.fx.sound.onPlay = grabAt(game5test::kHallelujah, &s, grab);
    f.clickAll("deaplvtnirobm");
    compare(grab, "game5-won");
}

QTEST_MAIN(PaintBeforeSoundTest)
#include "tst_paint_before_sound.moc"
