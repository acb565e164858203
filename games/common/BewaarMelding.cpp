/*
 * Builds Dutch texts, each naming the full native path, for a result that could not be stored, a
 * score table that cannot be read, and a damaged results file that was kept aside, and shows them
 * in a box. Two flags in BewaarMelding let the first two messages appear at most once per object,
 * while the kept-aside message is shown on every call. meldGelezen turns a media::StoredFile state
 * into one of the two read messages.
 */
#include "games/common/BewaarMelding.h"

#include <QDir>
#include <QFileInfo>

#include "ui/Dialogs.h"

namespace games {
namespace {

// These texts break their lines with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

// The absolute path with native separators, so that on Windows the player sees backslashes.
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
               "Misschien mag het niet gelezen worden. Het blijft zoals het is, zodat er "
               "geen resultaten verloren gaan; nieuwe scores kunnen er niet bij.");
}

QString apartGezetTekst(const QString& path, const QString& keptAs) {
    return QStringLiteral("Het bestand met de resultaten") + kCrLf + volledigPad(path) + kCrLf +
           QStringLiteral("was beschadigd. Het is bewaard zoals het was, als") + kCrLf +
           volledigPad(keptAs) + kCrLf + kCrLf +
           QStringLiteral("Nieuwe resultaten komen in een nieuw bestand.");
}

void BewaarMelding::meld(ui::Dialogs& dialogs, const QString& path, const QString& title) {
    // The flag is set before the box opens, so a second failure while the box is still open shows
    // nothing more.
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

// This one keeps no flag and shows the box on every call.
void BewaarMelding::meldApartGezet(ui::Dialogs& dialogs, const QString& path, const QString& keptAs,
                                   const QString& title) {
    dialogs.msgBox(apartGezetTekst(path, keptAs), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
                   title);
}

void BewaarMelding::meldGelezen(ui::Dialogs& dialogs, const QString& path,
                                media::StoredFile::State state, const QString& keptAs,
                                const QString& title) {
    // Any state other than these two shows nothing.
    if (state == media::StoredFile::State::Unreadable) meldOnleesbaar(dialogs, path, title);
    if (state == media::StoredFile::State::KeptAside) meldApartGezet(dialogs, path, keptAs, title);
}

}  // namespace games
