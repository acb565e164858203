#pragma once

#include <QList>
#include <QString>

namespace wordcheck {

struct Failure {
    int line = 0;  // 0: the file as a whole
    QString message;
};

using Failures = QList<Failure>;

}  // namespace wordcheck
