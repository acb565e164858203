#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "Failure.h"

namespace wordcheck {

struct DecodedLine {
    int number = 0;
    QString text;
};

// Splits a Windows-1252 file at CR LF and decodes it. Every line, the last one too, must end in
// CR LF; a lone CR or LF, an undefined byte, a control character or a byte order mark is a failure.
QList<DecodedLine> splitLines(const QByteArray& bytes, Failures* failures);

}  // namespace wordcheck
