// The seven background tunes in "Geluid", read back by an independent MIDI reader.

#include <QFile>
#include <QtTest>
#include <stdexcept>

#include "MidiFile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void append(Bytes& out, std::initializer_list<int> values) {
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk is the four type characters, the body length as a 32-bit big-endian number, then the
// body: a 6-byte body gets length bytes 00 00 00 06.
Bytes chunk(const char* type, const Bytes& body) {
    Bytes out(type, type + 4);
    const auto n = static_cast<std::uint32_t>(body.size());
    append(out, {int(n >> 24) & 0xFF, int(n >> 16) & 0xFF, int(n >> 8) & 0xFF, int(n) & 0xFF});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes smf(int format, std::initializer_list<Bytes> trackBodies) {
    Bytes header;
    // Format and track count are each a zero byte then one low byte, so they come out right only
    // up to 255; the division 0x01E0 gives the 480 ticks per quarter note that the delta times
    // below assume.
    append(header, {0, format, 0, int(trackBodies.size()), 0x01, 0xE0});  // 480 per quarter
    Bytes file = chunk("MThd", header);
    for (const Bytes& body : trackBodies) {
        const Bytes track = chunk("MTrk", body);
        file.insert(file.end(), track.begin(), track.end());
    }
    return file;
}

Bytes body(std::initializer_list<int> values) {
    Bytes out;
    append(out, values);
    return out;
}

// Carries the bytes through a data-driven column as a QByteArray; fromQt turns them back for the
// reader.
QByteArray asQt(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

Bytes fromQt(const QByteArray& bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

}  // namespace

class TestTunes : public QObject {
    Q_OBJECT

private slots:
    void checkerReadsHandMadeFiles_data();
    void checkerReadsHandMadeFiles();
    void checkerRejectsBrokenFiles_data();
    void checkerRejectsBrokenFiles();
    void tuneIsWellFormed_data();
    void tuneIsWellFormed();
};

void TestTunes::checkerReadsHandMadeFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("hanging");
    QTest::addColumn<int>("stray");
    QTest::addColumn<int>("unprogrammed");
    // Seconds follow from deltas and tempos: in the first row 0x83 0x60 is 3×128+96 = 480 ticks,
    // one quarter at 500000 µs (0x07A120) for 0.5 s, then another 480 ticks at 1000000 µs for 1 s,
    // 1.5 s in all; in the second, 0x87 0x40 is 960 ticks at 1 s a quarter, so 2 s.
    QTest::addColumn<double>("seconds");

    // Running status, note-on of velocity 0 as note-off, a tempo change half way.
    QTest::newRow("running status")
        << asQt(
               smf(0, {body({0x00, 0xFF, 0x51, 3,    0x07, 0xA1, 0x20,  // 120 per minute
                             0x00, 0xC0, 0x00,                          // piano
                             0x00, 0x90, 0x3C, 0x50, 0x00, 0x40, 0x50,  // C4, E4 by running status
                             0x83, 0x60, 0x3C, 0x00, 0x00, 0x40, 0x00,  // both off, a quarter later
                             0x00, 0xFF, 0x51, 3,    0x0F, 0x42, 0x40,  // 60 per minute
                             0x83, 0x60, 0xFF, 0x2F, 0x00})}))
        << 2 << 0 << 0 << 0 << 1.5;
    // The tempo lives in the first track, the notes in the second.
    QTest::newRow("tempo in another track")
        << asQt(smf(1, {body({0x00, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0x87, 0x40, 0xFF, 0x2F, 0x00}),
                        body({0x00, 0xC1, 0x28, 0x00, 0x91, 0x45, 0x60, 0x87, 0x40, 0x81, 0x45,
                              0x40, 0x00, 0xFF, 0x2F, 0x00})}))
        << 1 << 0 << 0 << 0 << 2.0;
    // With no tempo event, 480 ticks take 0.5 s at the MIDI default of 500000 µs a quarter; the
    // unanswered note-on counts both as a note and as hanging.
    QTest::newRow("stuck note") << asQt(smf(0, {body({0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x50,
                                                      0x83, 0x60, 0xFF, 0x2F, 0x00})}))
                                << 1 << 1 << 0 << 0 << 0.5;
    // A note-off (0x80) with nothing sounding is stray and yields no note, while its delay still
    // sets the length.
    QTest::newRow("stray note-off")
        << asQt(smf(
               0, {body({0x00, 0xC0, 0x00, 0x00, 0x80, 0x3C, 0x40, 0x83, 0x60, 0xFF, 0x2F, 0x00})}))
        << 0 << 0 << 1 << 0 << 0.5;
    // Channel 0 plays with no program change before it, so it is listed once as unprogrammed.
    QTest::newRow("no program change")
        << asQt(smf(
               0, {body({0x00, 0x90, 0x3C, 0x50, 0x83, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00})}))
        << 1 << 0 << 0 << 1 << 0.5;
}

void TestTunes::checkerReadsHandMadeFiles() {
    QFETCH(QByteArray, file);
    QFETCH(int, notes);
    QFETCH(int, hanging);
    QFETCH(int, stray);
    QFETCH(int, unprogrammed);
    QFETCH(double, seconds);
    const midicheck::Facts facts = midicheck::examine(midicheck::read(fromQt(file)));
    QCOMPARE(facts.notes, notes);
    QCOMPARE(facts.hangingNotes, hanging);
    QCOMPARE(facts.strayNoteOffs, stray);
    QCOMPARE(int(facts.channelsWithoutProgram.size()), unprogrammed);
    // Compared within 1e-9 rather than exactly, with the value found printed on failure.
    QVERIFY2(qAbs(facts.seconds - seconds) < 1e-9, qPrintable(QString::number(facts.seconds)));
}

void TestTunes::checkerRejectsBrokenFiles_data() {
    QTest::addColumn<QByteArray>("file");
    // The smallest valid track body: delta 0, then the end-of-track meta event FF 2F 00.
    const Bytes end = body({0x00, 0xFF, 0x2F, 0x00});
    Bytes truncated = smf(0, {end});
    // Dropping the last byte leaves the track shorter than its declared length of 4.
    truncated.pop_back();
    QTest::newRow("no header") << asQt(chunk("MTrk", end));
    QTest::newRow("truncated track") << asQt(truncated);
    QTest::newRow("no end of track") << asQt(smf(0, {body({0x00, 0xC0, 0x00})}));
    QTest::newRow("events after the end")
        << asQt(smf(0, {body({0x00, 0xFF, 0x2F, 0x00, 0x00, 0xC0, 0x00})}));
    // 0x3C stands where a status byte belongs, and no earlier status exists for running status to
    // repeat.
    QTest::newRow("data without a status")
        << asQt(smf(0, {body({0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00})}));
}

void TestTunes::checkerRejectsBrokenFiles() {
    QFETCH(QByteArray, file);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, midicheck::read(fromQt(file)));
}

void TestTunes::tuneIsWellFormed_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                             "duits.mid", "singingrain.mid", "pipeswed.mid"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestTunes::tuneIsWellFormed() {
    QFETCH(QString, name);
    // RAADWOORD_GELUID_DIR is a build-time macro naming the sound folder; the path is printed if
    // opening fails.
    QFile file(QStringLiteral(RAADWOORD_GELUID_DIR "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));

    midicheck::File midi;
    midicheck::Facts facts;
    // A read or examine error becomes a test failure carrying its message instead of an exception
    // leaving the test function.
    try {
        midi = midicheck::read(fromQt(file.readAll()));
        facts = midicheck::examine(midi);
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
    QVERIFY(midi.format == 0 || midi.format == 1);
    // The header's track count must match the MTrk chunks found, and format 0 allows exactly one
    // track.
    QCOMPARE(int(midi.tracks.size()), midi.declaredTracks);
    if (midi.format == 0) QCOMPARE(midi.declaredTracks, 1);

    QVERIFY(facts.tempoAtStart);
    QCOMPARE(facts.hangingNotes, 0);
    QCOMPARE(facts.strayNoteOffs, 0);
    QCOMPARE(facts.restruckNotes, 0);
    QCOMPARE(facts.pedalsHeldAtEnd, 0);
    QVERIFY2(facts.channelsWithoutProgram.empty(), "a channel plays before its program change");
    // A melody with an accompaniment, and enough of both to make a tune.
    QVERIFY(facts.channelsWithNotes.size() >= 2);
    QVERIFY2(facts.notes >= 200, qPrintable(QString::number(facts.notes)));
    // Soft enough behind a game, never so soft that a note is lost.
    QVERIFY2(facts.minVelocity >= 20 && facts.maxVelocity <= 115,
             qPrintable(QStringLiteral("%1..%2").arg(facts.minVelocity).arg(facts.maxVelocity)));
    // 21 to 108 are the MIDI note numbers of the 88-key piano range, A0 to C8.
    QVERIFY(facts.lowestKey >= 21 && facts.highestKey <= 108);
    QVERIFY2(facts.seconds >= 40 && facts.seconds <= 120,
             qPrintable(QStringLiteral("%1 s").arg(facts.seconds)));
}

QTEST_APPLESS_MAIN(TestTunes)
#include "tst_tunes.moc"
