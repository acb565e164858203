#pragma once

#include <QString>

#include "lists/ListCheck.h"
#include "lists/ListFile.h"

// The Dutch dictionary the words are checked against (the package wdutch installs it).
namespace editor {

inline const QString kGeenWoordenboek = QStringLiteral(
    "De woordenlijst van het woordenboek ontbreekt: woorden worden niet op spelling "
    "gecontroleerd.");

QString standaardWoordenboek();

// Reads the dictionary; an unset function when it is missing or unreadable. Safe to call on a
// thread of its own: it takes a moment.
lists::KnownWord laadWoordenboek(const QString& pad);

}  // namespace editor
