/*
 * Reads a word-list file and turns a failed read or an unplayable list into one Dutch message for
 * the player. leesLijstBestand reads at most media::kLargestTextFile bytes, and only when that
 * yields nothing does it ask leesFout why. lijstMeldingTekst builds the text from a LijstFout, and
 * meldLijst shows it in a box. PrentMelding gathers the paths of failed pictures in nieuw_ and
 * names them together on meld, keeping the named ones in gemeld_ so that each path is reported at
 * most once per object.
 */
#include "games/common/BestandMelding.h"

#include <QDir>
#include <QFileInfo>

#include "media/BestandTekst.h"
#include "media/TextFile.h"
#include "ui/Dialogs.h"

namespace games {

// The cases are tried in order: no file at all, then a regular file larger than maxBytes; anything
// else, a directory at that path included, counts as unreadable. Example: a 3 MB file with a 1 MB
// limit gives TeGroot.
LijstFout leesFout(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.exists()) return LijstFout::Ontbreekt;
    if (info.isFile() && info.size() > maxBytes) return LijstFout::TeGroot;
    return LijstFout::Onleesbaar;
}

GelezenBestand leesLijstBestand(const QString& path) {
    GelezenBestand gelezen;
    gelezen.bytes = media::readFileBytes(path, media::kLargestTextFile);
    // When bytes were read, fout stays Geen.
    if (!gelezen.bytes) gelezen.fout = leesFout(path, media::kLargestTextFile);
    return gelezen;
}

QString lijstMeldingTekst(LijstFout fout, const QString& path, int gelezen, int nodig) {
    const QString naam = media::bestandNaam(path);
    QString wat;
    // Geen shares the wording of Onleesbaar, so a caller that passes Geen still gets a sensible
    // message.
    switch (fout) {
        case LijstFout::Ontbreekt:
            wat = QStringLiteral("Het bestand %1 ontbreekt.").arg(naam);
            break;
        case LijstFout::Leeg:
            wat = QStringLiteral("Het bestand %1 bevat geen woorden.").arg(naam);
            break;
        case LijstFout::TeKort:
            wat = QStringLiteral("Het bestand %1 bevat maar %2 van de %3 woorden.")
                      .arg(naam)
                      .arg(gelezen)
                      .arg(nodig);
            break;
        case LijstFout::LegeRegel:
            wat = QStringLiteral("In het bestand %1 staat een lege regel.").arg(naam);
            break;
        case LijstFout::TeGroot:
            wat = QStringLiteral("Het bestand %1 is te groot: zo groot is geen lijst met woorden.")
                      .arg(naam);
            break;
        case LijstFout::Onleesbaar:
        case LijstFout::Geen:
            wat = QStringLiteral("Het bestand %1 kan niet gelezen worden.").arg(naam);
            break;
    }
    // Line breaks separate the fault, where the program looks for the file, and a closing
    // sentence.
    return wat + media::kRegel + media::waarHetProgrammaZoekt(path) + media::kRegel +
           media::kRegel +
           QStringLiteral("Zolang het niet in orde is, kan er geen nieuwe ronde beginnen.");
}

void meldLijst(ui::Dialogs& dialogs, LijstFout fout, const QString& path, int gelezen, int nodig) {
    dialogs.msgBox(lijstMeldingTekst(fout, path, gelezen, nodig), ui::MsgButtons::Ok,
                   ui::MsgIcon::Exclamation);
}

void PrentMelding::ontbreekt(const QString& path) {
    // Both sets are checked, so a path that fails twice before meld is listed once and a path
    // already reported is never queued again.
    if (gemeld_.contains(path) || nieuw_.contains(path)) return;
    nieuw_ << path;
}

void PrentMelding::meld(ui::Dialogs& dialogs) {
    if (nieuw_.isEmpty()) return;
    // The paths are marked and nieuw_ is emptied before the box opens, so a path added while the
    // box is open goes into the next call instead of being lost or named twice.
    for (const QString& path : std::as_const(nieuw_)) gemeld_.insert(path);
    const QString tekst = prentMeldingTekst(nieuw_);
    nieuw_.clear();
    dialogs.msgBox(tekst, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation);
}

QString prentMeldingTekst(const QStringList& paths) {
    QStringList regels;
    // The heading is singular for one path and plural otherwise. Each path follows on its own line
    // as an absolute path with native separators, then an empty line and the closing sentence.
    regels << (paths.size() == 1
                   ? QStringLiteral("Deze prent ontbreekt of kan niet gelezen worden :")
                   : QStringLiteral("Deze prenten ontbreken of kunnen niet gelezen worden :"));
    for (const QString& path : paths)
        regels << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    regels << QString() << QStringLiteral("Het spel gaat verder zonder.");
    return regels.join(media::kRegel);
}

}  // namespace games
