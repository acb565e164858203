/*
 * Chooses between a parent's or teacher's own list and the supplied list of the same name.
 * kiesLijst takes the own file only when it exists, is a different file from the supplied one, and
 * holds something playable; otherwise it takes the supplied path and marks an own list that was
 * set aside. Woordenlijsten::pad wraps kiesLijst and tells the player once per list name for as
 * long as that object lives.
 */
#include "games/common/EigenLijst.h"

#include <QFileInfo>

#include "lists/ListCheck.h"
#include "media/Paths.h"
#include "media/TextFile.h"
#include "ui/Dialogs.h"

namespace games {
namespace {

// An unreadable file is never playable. With rules for the name, at least one entry must pass
// checkEntry; for a name without rules, any content that is not blank is enough.
bool isPlayable(const QString& pad, const QString& naam) {
    const auto bytes = media::readFileBytes(pad);
    if (!bytes) return false;
    const lists::ListRules* rules = lists::listRulesFor(naam);
    if (rules) return lists::playableCount(*bytes, *rules) > 0;
    return !bytes->trimmed().isEmpty();
}

}  // namespace

GekozenLijst kiesLijst(const media::Paths& paths, const QString& naam) {
    const QString gewoon = media::dataPath(paths, naam);
    const QFileInfo eigen(media::ownDataPath(paths, naam));
    // Started from the program folder, the own list is the supplied one: it is read as it stands.
    if (!eigen.exists() || eigen.canonicalFilePath() == QFileInfo(gewoon).canonicalFilePath())
        return {gewoon, false};
    if (isPlayable(eigen.filePath(), naam)) return {eigen.filePath(), false};
    return {gewoon, true};
}

QString eigenLijstZonderWoorden(const QString& naam) {
    return QStringLiteral(
               "In je eigen woordenlijst '%1' staat geen woord dat dit spel kan spelen.\r\n"
               "Het spel speelt met de gewone lijst.")
        .arg(naam);
}

QString Woordenlijsten::pad(const QString& naam) {
    const GekozenLijst lijst = kiesLijst(paths_, naam);
    if (lijst.eigenZonderWoorden && !gemeld_.contains(naam)) {
        gemeld_.insert(naam);
        // The list is named as "Data/" plus its name, the way the player finds it in the folder.
        dialogs_.msgBox(eigenLijstZonderWoorden(QStringLiteral("Data/") + naam), ui::MsgButtons::Ok,
                        ui::MsgIcon::Exclamation);
    }
    return lijst.pad;
}

}  // namespace games
