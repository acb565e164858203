#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "lists/ListCheck.h"

// The editor's view of the typed text: every line checked against its list's rules.
namespace editor {

struct RegelUitslag {
    QString woord;  // the line as the game will play it; empty for a blank line
    QList<lists::WordProblem> problemen;
    bool goed() const { return !woord.isEmpty() && !lists::hasError(problemen); }
};

// The words without errors, in order: what "Bewaren" writes.
QStringList goedeWoorden(const QList<RegelUitslag>& uitslagen);

// The problems of one line in a few words, for beside the line: errors first.
QString samenvatting(const RegelUitslag& uitslag);

// Checks the lines of a list in steps, remembering what it found for each entry: a key re-checks
// one line, and a pasted list of thousands is checked a slice at a time between repaints.
class RegelControle {
public:
    // A new list or dictionary: nothing found before still holds.
    void zetLijst(const lists::ListRules* rules);
    void zetWoordenboek(lists::KnownWord bekend);
    // The lines as they now stand; what was found for an unchanged entry is kept.
    void zetRegels(const QStringList& regels);
    // Checks until `tot` has passed, lines [eerst, eerst + aantal) before the others; true when
    // every line is checked.
    bool stap(const QElapsedTimer& klok, qint64 totMs, int eerst = 0, int aantal = 0);
    bool klaar() const { return open_.isEmpty(); }
    // One result per line; a line not yet checked has its word and no problem.
    const QList<RegelUitslag>& uitslagen() const { return uitslagen_; }
    // Lines not yet checked, for "bezig".
    qsizetype nogTeDoen() const { return open_.size(); }

private:
    void vulIn(int regel);

    const lists::ListRules* rules_ = nullptr;
    lists::KnownWord bekend_;
    QList<RegelUitslag> uitslagen_;
    QList<bool> dubbel_;                                     // the entry stands on an earlier line
    QList<int> open_;                                        // lines still to check, in order
    QHash<QString, QList<lists::WordProblem>> gevonden_[2];  // by entry, [dubbel]
};

// A text file to import: UTF-8 when it is valid UTF-8, Windows-1252 otherwise.
QStringList tekstRegels(const QByteArray& bytes);

}  // namespace editor
