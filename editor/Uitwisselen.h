#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "lists/ListCheck.h"
#include "lists/ListFile.h"

// All own lists at once, to keep a week's lists or give them to a colleague: a folder holding
// the games' own list files, as they are. Any file manager copies, zips or mails a folder, and
// the games and `--controleer` read the files in it as they stand.
namespace editor {

struct Uitvoer {
    QString map;  // the new folder; empty when nothing was written
    int aantal = 0;
    QString fout;  // why it failed, for the teacher
};

// Copies every own list into a new folder "Raadwoord-lijsten <datum>" inside `doel`.
Uitvoer exporteer(const QString& eigenMap, const QString& doel, const QDate& datum);

struct GevondenLijst {
    const lists::ListRules* rules = nullptr;
    QByteArray bytes;
};

struct Invoer {
    QList<GevondenLijst> lijsten;  // the lists to take over, in the editor's order
    QStringList overgeslagen;      // one line per file passed over, with the reason
};

// The list files in `map`: names matched without case (a colleague's system may have changed
// it), each no larger than the editor takes in and holding a word its game can play.
Invoer leesMap(const QString& map);

// Writes an imported list under its game's name, whole or not at all.
bool schrijfLijst(const QString& eigenMap, const GevondenLijst& lijst);

}  // namespace editor
