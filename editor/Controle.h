#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace editor {

// `raadwoord-woorden --controleer [FILE...]`: checks the named files, or else every own list in
// `eigenMap`, against the rules of the game that reads them. Writes one Dutch line per problem
// ("file:line: reason") and returns 1 when there was any, 0 otherwise.
int controleer(const QStringList& bestanden, const QString& eigenMap, QTextStream& uit);

}  // namespace editor
