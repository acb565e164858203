#include "games/common/BewaarMelding.h"

#include <QDir>
#include <QFileInfo>

#include "ui/Dialogs.h"

namespace games {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString volledigPad(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

QString nietBewaardTekst(const QString& path) {
    return QStringLiteral("Je resultaat kon niet bewaard worden in het bestand") + kCrLf +
           volledigPad(path) + kCrLf + kCrLf +
           QStringLiteral(
               "Misschien is de schijf vol, of mag het bestand niet veranderd "
               "worden. Je vorige resultaten blijven bewaard.");
}

QString onleesbaarTekst(const QString& path) {
    return QStringLiteral("Het scorebord kan niet gelezen worden. Het staat in het bestand") +
           kCrLf + volledigPad(path) + kCrLf + kCrLf +
           QStringLiteral(
               "Misschien is het te groot of beschadigd. Het blijft zoals het is, zodat er "
               "geen resultaten verloren gaan; nieuwe scores kunnen er niet bij.");
}

void BewaarMelding::meld(ui::Dialogs& dialogs, const QString& path, const QString& title) {
    if (gemeld_) return;
    gemeld_ = true;
    dialogs.msgBox(nietBewaardTekst(path), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, title);
}

void BewaarMelding::meldOnleesbaar(ui::Dialogs& dialogs, const QString& path,
                                   const QString& title) {
    if (onleesbaarGemeld_) return;
    onleesbaarGemeld_ = true;
    dialogs.msgBox(onleesbaarTekst(path), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, title);
}

}  // namespace games
