#include "games/common/BewaarMelding.h"

#include <QDir>

#include "ui/Dialogs.h"

namespace games {

QString nietBewaardTekst(const QString& path) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Je resultaat kon niet bewaard worden in het bestand") + crlf +
           QDir::toNativeSeparators(path) + crlf + crlf +
           QStringLiteral(
               "Misschien is de schijf vol, of mag het bestand niet veranderd "
               "worden. Je vorige resultaten blijven bewaard.");
}

void BewaarMelding::meld(ui::Dialogs& dialogs, const QString& path, const QString& title) {
    if (gemeld_) return;
    gemeld_ = true;
    dialogs.msgBox(nietBewaardTekst(path), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, title);
}

}  // namespace games
