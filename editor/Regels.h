#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "games/common/ListRules.h"

// The editor's view of the typed text: every line checked against its list's rules.
namespace editor {

struct RegelUitslag {
    QString woord;  // the line as the game will play it; empty for a blank line
    QList<games::WordProblem> problemen;
    bool goed() const { return !woord.isEmpty() && !games::hasError(problemen); }
};

// One result per line, in order; blank lines have neither a word nor a problem.
QList<RegelUitslag> controleerRegels(const QStringList& regels, const games::ListRules& rules,
                                     const games::KnownWord& bekend = {});

// The words without errors, in order: what "Bewaren" writes.
QStringList goedeWoorden(const QList<RegelUitslag>& uitslagen);

// The problems of one line in a few words, for beside the line: errors first.
QString samenvatting(const RegelUitslag& uitslag);

// A text file to import: UTF-8 when it is valid UTF-8, Windows-1252 otherwise.
QStringList tekstRegels(const QByteArray& bytes);

}  // namespace editor
