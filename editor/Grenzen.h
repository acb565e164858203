#pragma once

#include <QString>
#include <QtGlobal>

// What the editor takes in at once. No game reads more than a few hundred words of a list, so a
// larger paste or file is a mistake (a whole dictionary, the wrong file): it is cut before any
// checking starts, and the teacher is told.
namespace editor {

inline constexpr int kMeesteRegels = 20000;
inline constexpr qint64 kMeesteBytes = qint64{1024} * 1024;

struct Ingekort {
    QString tekst;
    bool ingekort = false;
};

// `tekst` cut to whole lines so that, added to `regels` lines and `tekens` characters already
// in the box, the box stays within both limits.
Ingekort binnenGrenzen(const QString& tekst, qsizetype regels, qsizetype tekens);

// What the teacher is told when input was cut.
QString ingekortMelding();

}  // namespace editor
