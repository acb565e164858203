// The building blocks of the tune writer: note tables, chords, patterns, swing and the
// pairing of notes in the MIDI it writes.

#include <QtTest>
#include <stdexcept>

#include "Arranging.h"
#include "Chords.h"
#include "MidiFile.h"
#include "MidiWriter.h"
#include "NoteTable.h"
#include "Song.h"

using namespace tunes;

namespace {

// Splits the parsed notes into parallel lists, so each column can be checked against its own data
// column with QTEST.
struct Spread {
    QList<int> keys, starts, lengths;
};

Spread spread(const std::vector<TableNote>& notes) {
    Spread out;
    for (const TableNote& note : notes) {
        out.keys << note.key;
        out.starts << note.start;
        out.lengths << note.length;
    }
    return out;
}

// Short alias so that expected ticks read as fractions of a quarter note.
constexpr int q = kTicksPerQuarter;

}  // namespace

class TestTuneWriting : public QObject {
    Q_OBJECT

private slots:
    void readsNoteTables_data();
    void readsNoteTables();
    void rejectsBadNoteTables_data();
    void rejectsBadNoteTables();
    void harmonisesAThirdBelow_data();
    void harmonisesAThirdBelow();
    void voicesChords();
    void patternHoldsUntilTheChordChanges();
    void swingDelaysOffBeatEighths();
    void writtenNotesStayPaired();
};

void TestTuneWriting::readsNoteTables_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("barLength");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<int>("total");

    // Keys are MIDI numbers with C4 as 60.
    QTest::newRow("quarter") << "C4q" << 4 * q << QList<int>{60} << QList<int>{0} << QList<int>{q}
                             << q;
    // A dotted eighth lasts 3q/4, so the sixteenth starts there and the two fill one quarter.
    QTest::newRow("sharp, flat, dot")
        << "F#5e. Bb3s" << 4 * q << QList<int>{78, 58} << QList<int>{0, 3 * q / 4}
        << QList<int>{3 * q / 4, q / 4} << q;
    // A note without a length takes the previous note's length, giving three eighths that total
    // 3q/2.
    QTest::newRow("length carries on")
        << "E5e D#5 E5" << 4 * q << QList<int>{76, 75, 76} << QList<int>{0, q / 2, q}
        << QList<int>{q / 2, q / 2, q / 2} << 3 * q / 2;
    // The 3 after the length makes triplets: each eighth becomes q/3, and three of them fill one
    // quarter.
    QTest::newRow("triplet") << "A4e3 B4 C5" << 4 * q << QList<int>{69, 71, 72}
                             << QList<int>{0, q / 3, 2 * q / 3} << QList<int>{q / 3, q / 3, q / 3}
                             << q;
    // The rest moves the start to q and produces no note. The tie joins h (2q) and e (q/2) into
    // one note of 5q/2, for a total of 7q/2.
    QTest::newRow("rest and tie") << "rq A4h~ A4e" << 4 * q << QList<int>{69} << QList<int>{q}
                                  << QList<int>{5 * q / 2} << 7 * q / 2;
    // With a bar of 2q, the leading G4e is a pick-up of q/2. The next bar runs from q/2 to 5q/2,
    // which puts E5 at 2q, and the total is q/2 + 2q + 2q.
    QTest::newRow("pick-up and bars")
        << "G4e | C5q. E5e | G5h" << 2 * q << QList<int>{67, 72, 76, 79}
        << QList<int>{0, q / 2, 2 * q, 5 * q / 2} << QList<int>{q / 2, 3 * q / 2, q / 2, 2 * q}
        << 9 * q / 2;
}

void TestTuneWriting::readsNoteTables() {
    QFETCH(QString, table);
    QFETCH(int, barLength);
    const NoteTable parsed = parseNotes(table.toStdString(), barLength);
    const Spread notes = spread(parsed.notes);
    QTEST(notes.keys, "keys");
    QTEST(notes.starts, "starts");
    QTEST(notes.lengths, "lengths");
    QTEST(parsed.length, "total");
}

void TestTuneWriting::rejectsBadNoteTables_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("unknown letter") << "H4q";
    QTest::newRow("no octave") << "Cq";
    QTest::newRow("unknown length") << "C4x";
    QTest::newRow("no length yet") << "C4";
    // These rows are parsed with a bar of 2q. A one-quarter bar between bars is too short, and a
    // dotted half of 3q overfills a pick-up or a last bar. A tie must continue into the same key.
    QTest::newRow("short bar inside") << "C4q | C4q | C4h";
    QTest::newRow("long pick-up") << "C4h. | C4h";
    QTest::newRow("long last bar") << "C4h | C4h.";
    QTest::newRow("tie to another key") << "A4q~ B4q";
    QTest::newRow("tie to nothing") << "A4q~";
}

void TestTuneWriting::rejectsBadNoteTables() {
    QFETCH(QString, table);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parseNotes(table.toStdString(), 2 * q));
}

void TestTuneWriting::harmonisesAThirdBelow_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<QString>("expected");
    // The tonic is a pitch class with C as 0. Each expected note lies a third below within that
    // key, crossing into the lower octave where needed. C#5 in C shows that a note outside the
    // scale still gets A#4.
    QTest::newRow("B in G") << "B4" << 7 << "G4";
    QTest::newRow("D in G, across the octave") << "D4" << 7 << "B3";
    QTest::newRow("F# in D") << "F#5" << 2 << "D5";
    QTest::newRow("E in D, a minor third") << "E4" << 2 << "C#4";
    QTest::newRow("C in C, across the octave") << "C5" << 0 << "A4";
    QTest::newRow("outside the scale") << "C#5" << 0 << "A#4";
}

void TestTuneWriting::harmonisesAThirdBelow() {
    QFETCH(QString, note);
    QFETCH(int, tonic);
    QFETCH(QString, expected);
    QCOMPARE(thirdBelow(parseKey(note.toStdString()), tonic), parseKey(expected.toStdString()));
}

void TestTuneWriting::voicesChords() {
    // Chord tones are stacked from the lowest one at or above the floor key. Am over 55 starts at
    // A3 (57), D7 over 50 starts on the floor itself, and Bb over 55 starts at 58.
    QCOMPARE(voicing(parseChord("Am"), 55), (std::vector<int>{57, 60, 64}));
    QCOMPARE(voicing(parseChord("D7"), 50), (std::vector<int>{50, 54, 57, 60}));
    QCOMPARE(voicing(parseChord("Bb"), 55), (std::vector<int>{58, 62, 65}));
    // Counting G3 = 55 as index 0, the tones run B3, D4, G4, then B4 = 71 at index 4.
    QCOMPARE(chordTone(parseChord("G"), 55, 4), 71);  // past the top: B, an octave up
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parseChord("Gsus9"));

    // With a 4q bar, G fills bar one, and Am and D split bar two into halves, so D starts at 6q
    // and lasts 2q.
    const std::vector<ChordSpan> spans = parseChords("G | Am D", 4 * q);
    QCOMPARE(spans.size(), std::size_t(3));
    QCOMPARE(spans[1].start, 4 * q);
    QCOMPARE(spans[2].start, 6 * q);
    QCOMPARE(spans[2].length, 2 * q);
}

void TestTuneWriting::patternHoldsUntilTheChordChanges() {
    Song song("t", "test", {4, 4}, 120);
    Track& track = song.addTrack("chords", 0, 0);
    // One chord held through bar 1; in bar 2 the hold gives way to G half way.
    const int end = addPattern(song, track, "C | C G", 0, "C---", q, 60, 80, 1.0);
    QCOMPARE(end, 8 * q);
    QList<QPair<int, int>> spans;
    for (const Note& note : track.notes) spans << qMakePair(note.start, note.length);
    const QList<QPair<int, int>> expected = {{0, 4 * q},     {0, 4 * q},     {0, 4 * q},
                                             {4 * q, 2 * q}, {4 * q, 2 * q}, {4 * q, 2 * q},
                                             {6 * q, 2 * q}, {6 * q, 2 * q}, {6 * q, 2 * q}};
    QCOMPARE(spans, expected);
    // Index 6 is the first tone of the G chord.
    QCOMPARE(track.notes[6].key, 62);  // D4, the lowest tone of G at or above C4
}

void TestTuneWriting::swingDelaysOffBeatEighths() {
    Song song("t", "test", {4, 4}, 120);
    // A swing of 2/3 moves the off-beat eighth to two thirds of the beat: the first eighth grows
    // to 2q/3 and the second shrinks to q/3.
    song.setSwing(2.0 / 3.0);
    Track& track = song.addTrack("melody", 0, 0);
    addMelody(song, track, "C4e D4e E4e3 F4 G4", 0, {.velocity = 80, .gate = 1.0});
    QCOMPARE(track.notes.size(), std::size_t(5));
    QCOMPARE(track.notes[0].length, 2 * q / 3);
    QCOMPARE(track.notes[1].start, 2 * q / 3);
    QCOMPARE(track.notes[1].length, q / 3);
    // Triplets are left as written.
    QCOMPARE(track.notes[3].start, q + q / 3);
    // The triplet starts on beat two, at q, so its notes fall at q, q + q/3 and q + 2q/3.
    QCOMPARE(track.notes[4].start, q + 2 * q / 3);
}

void TestTuneWriting::writtenNotesStayPaired() {
    // At 60 per minute a quarter lasts one second, so the four-quarter song should last 4.0
    // seconds.
    Song song("t", "test", {4, 4}, 60);
    Track& melody = song.addTrack("melody", 0, 73);
    Track& bass = song.addTrack("bass", 3, 32);
    // The same key struck again while it still sounds, and once at the same moment.
    song.addNote(melody, 0, 2 * q, 72, 80);
    song.addNote(melody, q, 2 * q, 72, 80);
    song.addNote(melody, q, q, 72, 70);
    song.addNote(bass, 0, 4 * q, 36, 70);
    song.setEnd(4 * q);

    // Round trip: the song is encoded, then parsed and examined by the separate reader in
    // MidiFile.cpp.
    const midicheck::Facts facts = midicheck::examine(midicheck::read(encodeMidi(song)));
    QCOMPARE(facts.notes, 3);
    QCOMPARE(facts.hangingNotes, 0);
    QCOMPARE(facts.strayNoteOffs, 0);
    QCOMPARE(facts.restruckNotes, 0);
    // Every channel that plays notes must get its program change before its first note.
    QVERIFY(facts.channelsWithoutProgram.empty());
    QVERIFY(facts.tempoAtStart);
    QCOMPARE(facts.seconds, 4.0);

    // This note runs past the end set at 4q, and encoding is expected to throw std::logic_error.
    song.addNote(bass, 4 * q, q, 36, 70);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, encodeMidi(song));
}

QTEST_APPLESS_MAIN(TestTuneWriting)
#include "tst_tune_writing.moc"
