/*
 * Turns note names into MIDI key numbers and a text melody into a table of timed notes. tokenize
 * splits the text on blanks and commas and keeps each '|' as a token of its own. parseNotes reads
 * each note with parseKey and parseLength, carries the last written length forward, joins tied
 * notes and checks each bar's length at its bar line.
 */
#include "NoteTable.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace tunes {
namespace {

[[noreturn]] void fail(std::string_view token, const std::string& why) {
    throw std::invalid_argument("note \"" + std::string(token) + "\": " + why);
}

// Only capital natural letters are known; anything else gives -1, which parseKey reports as no
// note letter.
int pitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

// Reads "q", "e.", "e3", "h.." at text[pos]; returns 0 when no length is written.
int parseLength(std::string_view token, std::size_t& pos) {
    // A note written without a length returns 0 here, and parseNotes then reuses the previous
    // length.
    if (pos >= token.size()) return 0;
    int length = 0;
    switch (token[pos]) {
        case 'w':
            length = 4 * kTicksPerQuarter;
            break;
        case 'h':
            length = 2 * kTicksPerQuarter;
            break;
        case 'q':
            length = kTicksPerQuarter;
            break;
        case 'e':
            length = kTicksPerQuarter / 2;
            break;
        case 's':
            length = kTicksPerQuarter / 4;
            break;
        default:
            fail(token, "unknown length");
    }
    ++pos;
    if (pos < token.size() && token[pos] == '3') {
        // A triplet takes two thirds: q 480 becomes 320, e 240 becomes 160.
        length = length * 2 / 3;
        ++pos;
    }
    // Each dot adds half of what the one before added: q. is 480 + 240 = 720 and h.. is 960 + 480
    // + 240 = 1680.
    int added = length / 2;
    while (pos < token.size() && token[pos] == '.') {
        length += added;
        added /= 2;
        ++pos;
    }
    return length;
}

std::vector<std::string_view> tokenize(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        // Commas separate like blanks, and a '|' is split off even when it touches a note, as in
        // "D4|E4".
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            ++pos;
        } else if (c == '|') {
            tokens.push_back(text.substr(pos, 1));
            ++pos;
        } else {
            std::size_t end = pos;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
                   text[end] != ',' && text[end] != '|')
                ++end;
            tokens.push_back(text.substr(pos, end - pos));
            pos = end;
        }
    }
    return tokens;
}

}  // namespace

int parseKey(std::string_view name) {
    if (name.empty() || pitchClass(name[0]) < 0) fail(name, "no note letter");
    int pc = pitchClass(name[0]);
    std::size_t pos = 1;
    if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) {
        pc += name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    if (pos >= name.size() || !std::isdigit(static_cast<unsigned char>(name[pos])))
        fail(name, "no octave");
    const int octave = name[pos] - '0';
    if (pos + 1 != name.size()) fail(name, "unexpected text after the octave");
    // The octave is one digit and C4 is 60: F#5 gives 6 * 12 + 6 = 78, while B#9 would give 132
    // and fails the range check.
    const int key = (octave + 1) * 12 + pc;
    if (key < 0 || key > 127) fail(name, "outside the MIDI range");
    return key;
}

NoteTable parseNotes(std::string_view text, int barLength) {
    NoteTable table;
    int lastLength = 0;
    int barStart = 0;
    int barCount = 0;
    bool tiePending = false;
    for (std::string_view token : tokenize(text)) {
        if (token == "|") {
            const int bar = table.length - barStart;
            // Before the first bar line the bar may be shorter, as a pick-up, or empty when the
            // text opens with '|'; each later bar must match barLength exactly, as four quarters
            // do against 1920.
            if (bar > barLength || (barCount > 0 && bar != barLength))
                throw std::invalid_argument("bar " + std::to_string(barCount + 1) + " lasts " +
                                            std::to_string(bar) + " ticks, not " +
                                            std::to_string(barLength));
            barStart = table.length;
            ++barCount;
            continue;
        }
        const bool tied = token.back() == '~';
        std::string_view body = tied ? token.substr(0, token.size() - 1) : token;
        int key = -1;
        std::size_t pos = 0;
        if (!body.empty() && body[0] == 'r') {
            pos = 1;
        } else {
            // A note name is the letter, an optional accidental and one digit; parseKey checks
            // them, and what follows is left for the length.
            pos = 1;
            if (pos < body.size() && (body[pos] == '#' || body[pos] == 'b')) ++pos;
            if (pos < body.size()) ++pos;  // the octave digit
            key = parseKey(body.substr(0, pos));
        }
        int length = parseLength(body, pos);
        if (pos != body.size()) fail(token, "unexpected text after the length");
        if (length == 0) length = lastLength;
        if (length == 0) fail(token, "no length written and none before");
        lastLength = length;

        if (tiePending) {
            // A tie lengthens the previous note by this token's length instead of starting a new
            // one, so both tokens must name the same key, and a rest here fails.
            if (key < 0 || table.notes.empty() || table.notes.back().key != key)
                fail(token, "a tie must join two notes of the same key");
            table.notes.back().length += length;
        } else if (key >= 0) {
            table.notes.push_back({table.length, length, key});
        } else if (tied) {
            fail(token, "a rest cannot be tied");
        }
        tiePending = tied;
        // The table's time advances for rests and tied continuations too, so note starts count
        // every token.
        table.length += length;
    }
    if (tiePending) throw std::invalid_argument("the last note is tied to nothing");
    // The closing bar may be shorter; without any bar line no length is checked at all.
    if (barCount > 0 && table.length - barStart > barLength)
        throw std::invalid_argument("the last bar is too long");
    return table;
}

}  // namespace tunes
