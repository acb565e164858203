#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "lists/ListRules.h"

// A list file as its game reads it and as the editor writes it.
namespace lists {

// The entries of a list file as its game reads them: items or lines, blank ones left out.
QStringList readEntries(const QByteArray& bytes, const ListRules& rules);

// The file's bytes as the game reads them: one entry a line ending in CR LF, Windows-1252, in
// double quotation marks where a comma would otherwise split it.
QByteArray listFileBytes(const QStringList& entries, const ListRules& rules);
// Writes them atomically, making the folder if need be; false when that fails.
bool saveListFile(const QString& path, const QStringList& entries, const ListRules& rules);

}  // namespace lists
