/*
 * Checks ui::Timer's rules: the interval is kept within 0 to 65535, the enabled flag is kept apart
 * from whether the timer runs, and the callback fires only while it is enabled with a nonzero
 * interval.
 */
#include <QtTest>

#include "ui/Timer.h"

class TimerTest : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void ticksWhileEnabled();
};

void TimerTest::rules_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("keptInterval");
    QTest::addColumn<bool>("running");
    QTest::newRow("enabled with interval") << 500 << true << 500 << true;
    // Interval 0 stops the timer yet leaves it enabled, so isEnabled and isRunning differ.
    QTest::newRow("interval 0 stops") << 0 << true << 0 << false;
    QTest::newRow("disabled") << 500 << false << 500 << false;
    QTest::newRow("largest interval") << 65535 << true << 65535 << true;
    // 70000 is clamped to 65535; -5 on the next row becomes 0, which stops it.
    QTest::newRow("beyond the largest") << 70000 << true << 65535 << true;
    QTest::newRow("negative") << -5 << true << 0 << false;
}

void TimerTest::rules() {
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    QFETCH(int, keptInterval);
    QFETCH(bool, running);
    ui::Timer timer(nullptr, 1000, true, [] {});
    timer.setInterval(interval);
    timer.setEnabled(enabled);
    QCOMPARE(timer.interval(), keptInterval);
    QCOMPARE(timer.isEnabled(), enabled);
    QCOMPARE(timer.isRunning(), running);
}

void TimerTest::ticksWhileEnabled() {
    int ticks = 0;
    ui::Timer timer(nullptr, 10, false, [&] { ++ticks; });
    // Built disabled with a 10 ms interval, so no tick may come while the event loop runs for 50
    // ms.
    QTest::qWait(50);
    QCOMPARE(ticks, 0);
    timer.setEnabled(true);
    QTRY_VERIFY(ticks >= 2);
    timer.setInterval(0);
    const int stoppedAt = ticks;
    QTest::qWait(50);
    QCOMPARE(ticks, stoppedAt);
    timer.setInterval(10);  // a new interval starts it again while enabled
    QTRY_VERIFY(ticks > stoppedAt);
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
