#pragma once

#include <QChar>
#include <QString>

namespace ui {
class Label;
}

// What a screen reader says for the word being guessed and for the bare numbers beside it.
namespace games {

// The word's length, then every place in order: a found letter as itself, a hidden one as
// "streepje", a mark by its name; "woord van 3 letters: k, streepje, t". Separate letters are
// spelled, and each place keeps its turn, so the child hears where the found letters stand.
// A phrase of several words is read word by word.
QString voorleesWoord(const QString& masker, QChar verborgen);

// The label that shows the masked word is read as voorleesWoord; spaces between the places of
// a spread-out word (game 7's " - ") are left out when `spatiesTussen` is set.
void leesWoordVoor(ui::Label* label, QChar verborgen, bool spatiesTussen = false);

// A label that holds only a number is read with its meaning: "nog 5 kansen", "score: 12".
void leesGetalVoor(ui::Label* label, const QString& voor, const QString& na = {});

}  // namespace games
