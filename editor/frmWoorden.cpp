/*
 * Runs the list editor window: the player picks a list on the left, its own file (or nothing) is
 * read into the word box, and each edit splits the box into lines again and hands them to
 * controle_. controle_ checks them in timed slices, each next slice queued by the single-shot
 * verder_ timer. After every slice, toonUitslagen turns the results into line marks, a count and
 * the reason for the cursor's line. Saving writes only the good words, after comparing the file on
 * disk with opSchijf_. Choosing another list, closing and importing over the shown list all pass
 * through MagWeg, which asks before unsaved or left-out lines are dropped.
 */
#include "editor/frmWoorden.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/FocusRand.h"
#include "editor/Grenzen.h"
#include "editor/Uitwisselen.h"
#include "editor/WoordenVak.h"
#include "editor/Woordenboek.h"
#include "lists/ListFile.h"
#include "media/TextFile.h"
#include "ui/Dialogs.h"

namespace editor {
namespace {

// Used both as the window title and as the title of every question box.
const QString kTitel = QStringLiteral("Raadwoord – eigen woorden");
// Item data role that holds a list's file name; group rows get none, which is how
// lstLijsten_Changed tells them apart.
constexpr int kBestandRol = Qt::UserRole;
// A slice of checking between two repaints: well under the 100 ms a key may take.
constexpr qint64 kStapMs = 30;
// Window size used when no size was stored or the stored one cannot be read.
const QSize kVoorkeur(1100, 700);

// Singular only for exactly one: 0 gives "0 woorden", 1 gives "1 woord", 2 gives "2 woorden".
QString woordenTekst(qsizetype aantal) {
    return aantal == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(aantal);
}

QString regelsTekst(qsizetype aantal) {
    return aantal == 1 ? QStringLiteral("1 regel") : QStringLiteral("%1 regels").arg(aantal);
}

// A label keeps room for `regels` lines, so a longer text does not push what is below it.
void reserveer(QLabel* label, int regels) {
    label->setWordWrap(true);
    // Room for `regels` lines plus the margin above and below, e.g. 3 lines of 17 px with margin 0
    // gives a minimum of 51 px.
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * regels + 2 * label->margin());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// zetGrootte and closeEvent both go through this, so the size is read from the same store it is
// written to.
QSettings instellingen() {
    return QSettings(QStringLiteral("raadwoord"), QStringLiteral("raadwoord-woorden"));
}

}  // namespace

// Order matters: maakScherm builds the widgets that zetGrootte measures and vulLijsten fills, and
// the dictionary is set before KiesLijst, so the first check of the first list already uses it.
frmWoorden::frmWoorden(ui::Dialogs& dialogs, QString eigenMap, QString gewoneMap,
                       lists::KnownWord bekend, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      eigenMap_(std::move(eigenMap)),
      gewoneMap_(std::move(gewoneMap)) {
    setWindowTitle(kTitel);
    // Single shot with interval 0: each slice is queued behind pending events, so repaints and
    // keys are handled between slices.
    verder_.setSingleShot(true);
    verder_.setInterval(0);
    connect(&verder_, &QTimer::timeout, this, &frmWoorden::controleerVerder);
    maakScherm();
    zetGrootte();
    vulLijsten();
    controle_.zetWoordenboek(std::move(bekend));
    // lijst_ is still null and nothing is unsaved, so MagWeg lets the first list load; this
    // assumes allListRules is not empty.
    KiesLijst(lists::allListRules().front().file);
}

void frmWoorden::maakScherm() {
    // One FocusRand style, owned by this window through setParent, is shared by every button the
    // knop helper makes.
    auto* rand = new FocusRand;
    rand->setParent(this);
    const auto knop = [&](const QString& tekst, void (frmWoorden::*klik)()) {
        auto* k = new QPushButton(tekst);
        k->setStyle(rand);
        connect(k, &QPushButton::clicked, this, klik);
        return k;
    };

    lstLijsten = new QTreeWidget;
    lstLijsten->setHeaderHidden(true);
    // Beside each list, where the games play it.
    lstLijsten->setColumnCount(2);
    // Column 0 takes the free width and column 1 is only as wide as its text, so the played-at
    // text is not cut off.
    lstLijsten->header()->setStretchLastSection(false);
    lstLijsten->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstLijsten->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstLijsten->setMinimumWidth(220);
    lstLijsten->setAccessibleName(QStringLiteral("Woordenlijsten"));
    auto* lblLijsten = new QLabel(QStringLiteral("&Lijsten"));
    lblLijsten->setBuddy(lstLijsten);
    cmdExporteren = knop(QStringLiteral("E&xporteren…"), &frmWoorden::cmdExporteren_Click);
    cmdExporteren->setToolTip(
        QStringLiteral("Al je eigen lijsten in één map, om te bewaren of door te geven."));
    cmdImporteren = knop(QStringLiteral("&Importeren…"), &frmWoorden::cmdImporteren_Click);
    cmdImporteren->setToolTip(QStringLiteral("Neem de lijsten over uit een geëxporteerde map."));

    // Starts hidden; ZetWoordenboek shows it when the function it gets is unset.
    lblWoordenboek = new QLabel(kGeenWoordenboek);
    lblWoordenboek->setWordWrap(true);
    lblWoordenboek->setStyleSheet(QStringLiteral("color: #7a4a00;"));
    lblWoordenboek->hide();
    lblRegel = new QLabel;
    QFont vet = lblRegel->font();
    vet.setBold(true);
    lblRegel->setFont(vet);
    reserveer(lblRegel, 3);
    lblBestand = new QLabel;
    reserveer(lblBestand, 2);
    lblBestand->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    txtWoorden = new WoordenVak;
    txtWoorden->setFont(vast);
    txtWoorden->setPlaceholderText(
        QStringLiteral("Typ of plak hier de woorden, één woord per regel."));
    // WoordenVak calls this after it cuts a paste, so the note appears where other outcomes are
    // reported.
    txtWoorden->opIngekort = [this] { lblMelding->setText(ingekortMelding()); };
    auto* lblWoorden = new QLabel(QStringLiteral("&Woorden, één per regel"));
    lblWoorden->setBuddy(txtWoorden);
    // The reasons pane asks reden() for each line in view as it paints, so it always shows
    // controle_'s latest results.
    txtProblemen = new RedenenVak(txtWoorden, [this](int regel) { return reden(regel); });
    lblReden = new QLabel;
    reserveer(lblReden, 2);
    lblReden->setStyleSheet(QStringLiteral("color: #a00000;"));
    // What each pane holds, for a screen reader.
    txtWoorden->setAccessibleName(QStringLiteral("Woorden, één per regel"));
    txtProblemen->setAccessibleName(QStringLiteral("Wat er mis is met elke regel"));

    lblAantal = new QLabel;
    lblMelding = new QLabel;
    reserveer(lblMelding, 2);
    cmdGewoon = knop(QStringLiteral("Begin met de &gewone lijst"), &frmWoorden::cmdGewoon_Click);
    cmdTekstbestand =
        knop(QStringLiteral("Woorden uit &tekstbestand…"), &frmWoorden::cmdTekstbestand_Click);
    cmdTerugzetten =
        knop(QStringLiteral("Gewone lijst terug&zetten"), &frmWoorden::cmdTerugzetten_Click);
    cmdBewaren = knop(QStringLiteral("&Bewaren"), &frmWoorden::cmdBewaren_Click);
    cmdBewaren->setToolTip(QStringLiteral("Bewaar de goede woorden (Ctrl+S)"));
    // Ctrl+S runs the same save as the button anywhere in the window, not only when the button has
    // focus.
    auto* bewaar = new QShortcut(QKeySequence::Save, this);
    connect(bewaar, &QShortcut::activated, this, &frmWoorden::cmdBewaren_Click);

    auto* links = new QVBoxLayout;
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(lblLijsten);
    links->addWidget(lstLijsten, 1);
    auto* uitwisselen = new QHBoxLayout;
    uitwisselen->addWidget(cmdExporteren);
    uitwisselen->addWidget(cmdImporteren);
    links->addLayout(uitwisselen);
    auto* linksVlak = new QWidget;
    linksVlak->setLayout(links);

    auto* woorden = new QHBoxLayout;
    // Of the row's width, the words get 2 parts and the reasons 3.
    woorden->addWidget(txtWoorden, 2);
    woorden->addWidget(txtProblemen, 3);
    auto* onderWoorden = new QHBoxLayout;
    onderWoorden->addWidget(cmdGewoon);
    onderWoorden->addWidget(cmdTekstbestand);
    onderWoorden->addStretch(1);
    onderWoorden->addWidget(lblAantal);
    // The buttons that end the work stand at the bottom, where no label above can move them.
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdTerugzetten);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdBewaren);
    auto* rechts = new QVBoxLayout;
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->addWidget(lblWoordenboek);
    rechts->addWidget(lblRegel);
    rechts->addWidget(lblBestand);
    rechts->addWidget(lblWoorden);
    rechts->addLayout(woorden, 1);
    rechts->addWidget(lblReden);
    rechts->addLayout(onderWoorden);
    rechts->addWidget(lblMelding);
    rechts->addLayout(knoppen);
    auto* rechtsVlak = new QWidget;
    rechtsVlak->setLayout(rechts);

    auto* splitser = new QSplitter;
    // Neither side can be dragged shut; any extra width goes to the right side.
    splitser->setChildrenCollapsible(false);
    splitser->addWidget(linksVlak);
    splitser->addWidget(rechtsVlak);
    splitser->setStretchFactor(1, 1);
    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(splitser);

    // The order runs down the left side, then the word box, then the buttons below it; the reasons
    // pane is not chained in here.
    setTabOrder(lstLijsten, cmdExporteren);
    setTabOrder(cmdExporteren, cmdImporteren);
    setTabOrder(cmdImporteren, txtWoorden);
    setTabOrder(txtWoorden, cmdGewoon);
    setTabOrder(cmdGewoon, cmdTekstbestand);
    setTabOrder(cmdTekstbestand, cmdTerugzetten);
    setTabOrder(cmdTerugzetten, cmdBewaren);

    // A text change starts a full recheck, while a cursor move only refreshes lblReden.
    connect(lstLijsten, &QTreeWidget::currentItemChanged, this, &frmWoorden::lstLijsten_Changed);
    connect(txtWoorden, &QPlainTextEdit::textChanged, this, &frmWoorden::txtWoorden_Changed);
    connect(txtWoorden, &QPlainTextEdit::cursorPositionChanged, this, &frmWoorden::toonReden);
}

// The size last chosen, but never larger than the screen the window opens on: on a small
// screen the buttons at the edge must stay within reach.
void frmWoorden::zetGrootte() {
    // A stored value that cannot be read as a size falls back to kVoorkeur.
    QSize grootte = instellingen().value(QStringLiteral("venster/grootte"), kVoorkeur).toSize();
    if (!grootte.isValid()) grootte = kVoorkeur;
    if (const QScreen* scherm = screen()) {
        // Room for the window manager's title bar and borders.
        const QRect beschikbaar = scherm->availableGeometry();
        // Example: a stored 1100×700 on an available 1024×600 becomes 1008×552; it then grows to
        // the layout's minimum if needed, but never past 1024×600.
        grootte = grootte.boundedTo(beschikbaar.size() - QSize(16, 48));
        resize(grootte.expandedTo(minimumSizeHint()).boundedTo(beschikbaar.size()));
        // Centred on the available area by moving it by the difference between the two centres.
        move(beschikbaar.center() - rect().center());
    } else {
        // Without a screen, nothing bounds the stored size.
        resize(grootte);
    }
}

void frmWoorden::vulLijsten() {
    QTreeWidgetItem* groep = nullptr;
    for (const lists::ListRules& rules : lists::allListRules()) {
        // A new group row starts whenever the group name differs from the previous rule's, so
        // rules of one group must be next to each other; a name that comes back later gets a
        // second group row.
        if (!groep || groep->text(0) != rules.group) {
            groep = new QTreeWidgetItem(lstLijsten, {rules.group});
            // Group rows are enabled but not selectable, and they carry no file, so choosing one
            // is ignored in lstLijsten_Changed.
            groep->setFlags(Qt::ItemIsEnabled);
            groep->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(groep, {rules.title, rules.playedAt});
        item->setData(0, kBestandRol, rules.file);
        // The played-at column is drawn in the placeholder colour, fainter than the title.
        item->setForeground(1, lstLijsten->palette().brush(QPalette::PlaceholderText));
        // Both columns get the same tooltip: the rule and when the list is played.
        for (int kolom : {0, 1}) item->setToolTip(kolom, rules.rule + u' ' + rules.playedWhen);
    }
}

QString frmWoorden::eigenPad() const {
    // Needs lijst_ to be set; the own and default paths differ only in folder and both end in the
    // list's file name.
    return eigenMap_ + QLatin1Char('/') + lijst_->file;
}

QString frmWoorden::gewoonPad() const {
    return gewoneMap_ + QLatin1Char('/') + lijst_->file;
}

int frmWoorden::vraag(const QString& tekst, const QString& titel) {
    // Returns the Dialogs answer code, which callers compare with ui::vbYes.
    return dialogs_.msgBox(tekst, ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, titel);
}

bool frmWoorden::MagWeg() {
    // Unsaved edits are asked about first; the left-out lines of an earlier save matter only when
    // nothing is unsaved, and with neither there is no question.
    if (gewijzigd_)
        return vraag(QStringLiteral("De woorden van deze lijst zijn nog niet "
                                    "bewaard.\r\nWil je ze weggooien?"),
                     kTitel) == ui::vbYes;
    // With nietBewaard_ at 2, the text reads "Er staan nog 2 regels met een probleem…; die zijn
    // niet bewaard…"; with 1, it uses "staat", "1 regel", "die is" and "hem".
    if (nietBewaard_ > 0)
        return vraag(QStringLiteral("Er %1 nog %2 met een probleem in het vak; %3 niet bewaard, "
                                    "want het spel kan %4 niet spelen.\r\nWil je %4 weggooien?")
                         .arg(nietBewaard_ == 1 ? QStringLiteral("staat") : QStringLiteral("staan"),
                              regelsTekst(nietBewaard_),
                              nietBewaard_ == 1 ? QStringLiteral("die is")
                                                : QStringLiteral("die zijn"),
                              nietBewaard_ == 1 ? QStringLiteral("hem") : QStringLiteral("ze")),
                     kTitel) == ui::vbYes;
    return true;
}

void frmWoorden::ZetWoordenboek(lists::KnownWord bekend) {
    // The warning is shown exactly when the function is unset; the whole box is then checked again
    // against the new dictionary.
    lblWoordenboek->setVisible(!bekend);
    controle_.zetWoordenboek(std::move(bekend));
    controleerOpnieuw();
}

void frmWoorden::selecteer(const QString& bestand) {
    // Walks every row, groups included, and marks the one with this file as current, with the
    // tree's signals blocked so lstLijsten_Changed does not fire and call KiesLijst again.
    for (QTreeWidgetItem* item :
         lstLijsten->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
        if (item->data(0, kBestandRol).toString() != bestand) continue;
        const QSignalBlocker stil(lstLijsten);
        lstLijsten->setCurrentItem(item);
        // Cleared first, so only the matching row stays selected.
        lstLijsten->clearSelection();
        item->setSelected(true);
    }
}

bool frmWoorden::KiesLijst(const QString& bestand) {
    const lists::ListRules* rules = lists::listRulesFor(bestand);
    // An unknown file name is refused without touching the box.
    if (!rules) return false;
    // Choosing the list already shown counts as success, with no reload and no question.
    if (rules == lijst_) return true;
    if (!MagWeg()) {
        // Back to the list still being edited, also after the click that chose the other one
        // has finished selecting it.
        selecteer(lijst_->file);
        QTimer::singleShot(0, this, [this] { selecteer(lijst_->file); });
        return false;
    }
    laadLijst(rules);
    return true;
}

void frmWoorden::laadLijst(const lists::ListRules* rules) {
    // Stops a queued slice before lijst_ changes, so nothing from the old lines runs between the
    // switch and the new check.
    verder_.stop();
    lijst_ = rules;
    selecteer(rules->file);
    lblRegel->setText(rules->rule + u' ' + rules->playedWhen);
    // The file on disk now is remembered for cmdBewaren_Click to compare against; a missing file
    // gives nothing, and the box starts empty.
    opSchijf_ = media::readFileBytes(eigenPad());
    controle_.zetLijst(rules);
    // laden_ makes txtWoorden_Changed ignore the textChanged from setPlainText, so loading is not
    // counted as an edit; controleerOpnieuw below runs the check once instead.
    laden_ = true;
    txtWoorden->setPlainText(opSchijf_ ? lists::readEntries(*opSchijf_, *rules).join(u'\n')
                                       : QString());
    laden_ = false;
    // A freshly loaded list has no unsaved edits and no left-out lines from an earlier save.
    gewijzigd_ = false;
    nietBewaard_ = 0;
    lblMelding->clear();
    controleerOpnieuw();
    ToonBestand();
}

void frmWoorden::ToonBestand() {
    const QString eigen = QDir::toNativeSeparators(eigenPad());
    // The default list is read whole, to enable cmdGewoon and to count its words when there is no
    // own file.
    const auto gewoon = media::readFileBytes(gewoonPad());
    cmdGewoon->setEnabled(gewoon.has_value());
    // Whether the own file exists, not opSchijf_, decides the text, so a save or removal just made
    // shows at once.
    if (QFileInfo::exists(eigenPad())) {
        lblBestand->setText(QStringLiteral("De spellen spelen je eigen lijst: %1").arg(eigen));
        cmdTerugzetten->setEnabled(true);
    } else {
        const qsizetype aantal = gewoon ? lists::readEntries(*gewoon, *lijst_).size() : 0;
        lblBestand->setText(
            QStringLiteral("Nog geen eigen lijst: de spellen spelen de gewone lijst (%1). "
                           "Bewaren maakt %2.")
                .arg(woordenTekst(aantal), eigen));
        cmdTerugzetten->setEnabled(false);
    }
}

void frmWoorden::lstLijsten_Changed(QTreeWidgetItem* item, QTreeWidgetItem*) {
    // Null when there is no current item; group rows have no file and are ignored.
    if (!item) return;
    const QString bestand = item->data(0, kBestandRol).toString();
    if (!bestand.isEmpty()) KiesLijst(bestand);
}

void frmWoorden::txtWoorden_Changed() {
    // Also ignores changes made before any list is chosen.
    if (laden_ || !lijst_) return;
    // A change that leaves the document unmodified is not counted as an edit but is still checked
    // again.
    if (txtWoorden->document()->isModified()) {
        gewijzigd_ = true;
        // What the last button did no longer describes the words in the box.
        lblMelding->clear();
    }
    controleerOpnieuw();
}

void frmWoorden::controleerOpnieuw() {
    if (!lijst_) return;
    QElapsedTimer klok;
    klok.start();
    QStringList regels;
    regels.reserve(txtWoorden->blockCount());
    // Each block is one line, empty lines included, so result i belongs to block i.
    for (QTextBlock b = txtWoorden->document()->begin(); b.isValid(); b = b.next())
        regels << b.text();
    controle_.zetRegels(regels);
    // Stopped before the new first slice, so a slice queued for the old lines cannot run after it.
    verder_.stop();
    const auto zicht = txtWoorden->zichtbareRegels();
    const bool klaar =
        controle_.stap(klok, kStapMs, zicht.isEmpty() ? 0 : zicht.front().regel, int(zicht.size()));
    toonUitslagen();
    if (!klaar) verder_.start();
}

void frmWoorden::controleerVerder() {
    QElapsedTimer klok;
    klok.start();
    // Continues where controle_ left off, with no lines in view given; verder_ keeps it going
    // until it is done.
    const bool klaar = controle_.stap(klok, kStapMs);
    toonUitslagen();
    if (!klaar) verder_.start();
}

const QList<RegelUitslag>& frmWoorden::uitslagen() {
    QElapsedTimer klok;
    klok.start();
    if (!controle_.klaar()) {
        // No time limit: the check finishes in one go, so the caller gets a result for every line,
        // and the queued slice is cancelled.
        controle_.stap(klok, std::numeric_limits<qint64>::max());
        verder_.stop();
        toonUitslagen();
    }
    return controle_.uitslagen();
}

QString frmWoorden::reden(int regel) const {
    const auto& alle = controle_.uitslagen();
    // A line number outside the results, negative or too large, gives an empty reason.
    return regel >= 0 && regel < alle.size() ? samenvatting(alle[regel]) : QString();
}

void frmWoorden::toonUitslagen() {
    const auto& alle = controle_.uitslagen();
    QList<Markering> markeringen;
    markeringen.reserve(alle.size());
    qsizetype goed = 0;
    for (const RegelUitslag& u : alle) {
        if (u.goed()) ++goed;
        // A line with no problems stays unmarked; one with problems that still counts as good gets
        // a warning; any other line is an error.
        markeringen << (u.problemen.isEmpty() ? Markering::Geen
                        : u.goed()            ? Markering::Waarschuwing
                                              : Markering::Fout);
    }
    txtWoorden->zetMarkeringen(std::move(markeringen));
    // The reasons pane paints from reden(), so a repaint is all it needs.
    txtProblemen->update();
    toonReden();
    // While slices remain, the count shows how many lines are still to be checked instead of a
    // total.
    if (!controle_.klaar()) {
        lblAantal->setText(QStringLiteral("Bezig met controleren: nog %1…")
                               .arg(regelsTekst(controle_.nogTeDoen())));
        return;
    }
    QString tekst = QStringLiteral("Goede woorden: %1").arg(goed);
    // Example: with count 500 and 620 good words, it adds that the game uses at most 500; a count
    // of 0 adds nothing.
    if (lijst_->count > 0 && goed > lijst_->count)
        tekst += QStringLiteral(" (het spel gebruikt er hoogstens %1)").arg(lijst_->count);
    lblAantal->setText(tekst);
}

// The reason beside a line may be cut at the edge; the line with the cursor has it whole.
void frmWoorden::toonReden() {
    // blockNumber starts at 0, so the first line reads "Regel 1".
    const int regel = txtWoorden->textCursor().blockNumber();
    const QString tekst = reden(regel);
    lblReden->setText(tekst.isEmpty() ? QString()
                                      : QStringLiteral("Regel %1: %2").arg(regel + 1).arg(tekst));
}

// Through the cursor, so Ctrl+Z takes it back.
void frmWoorden::voegToe(const QString& tekst, bool vervang) {
    QTextCursor cursor(txtWoorden->document());
    if (vervang) {
        // Replacing selects the whole document, so the insert takes the place of everything.
        cursor.select(QTextCursor::Document);
    } else {
        cursor.movePosition(QTextCursor::End);
        // A newline is added only when the last line has text, so the new words never join it and
        // an empty last line is reused.
        if (!txtWoorden->document()->isEmpty() && !cursor.block().text().isEmpty())
            cursor.insertText(QStringLiteral("\n"));
    }
    cursor.insertText(tekst);
}

bool frmWoorden::Importeer(const QString& pad) {
    QFile bestand(pad);
    // Only a regular file: a pipe or device would never end.
    if (!QFileInfo(pad).isFile() || !bestand.open(QIODevice::ReadOnly)) {
        lblMelding->setText(QStringLiteral("Het bestand %1 kan niet gelezen worden.")
                                .arg(QDir::toNativeSeparators(pad)));
        return false;
    }
    // Never more than the editor takes in: a huge file is cut before it is even read whole.
    QByteArray bytes = bestand.read(kMeesteBytes + 1);
    bool ingekort = bytes.size() > kMeesteBytes;
    // Cut back to the last newline, so no half line comes in; with no newline at all, nothing is
    // kept.
    if (ingekort) bytes.truncate(std::max<qsizetype>(0, bytes.lastIndexOf('\n')));
    // binnenGrenzen is given the joined lines and the box's current line and character counts; its
    // own cut flag is joined with the byte cut.
    const Ingekort binnen = binnenGrenzen(tekstRegels(bytes).join(u'\n'), txtWoorden->blockCount(),
                                          txtWoorden->document()->characterCount());
    ingekort = ingekort || binnen.ingekort;
    voegToe(binnen.tekst, false);
    // Lines added are the newlines plus one, e.g. "a\nb\nc" counts 3; an empty text counts 0.
    const qsizetype aantal = binnen.tekst.isEmpty() ? 0 : binnen.tekst.count(u'\n') + 1;
    QString melding =
        QStringLiteral("%1 ingelezen uit %2.").arg(regelsTekst(aantal), QFileInfo(pad).fileName());
    if (ingekort) melding += u' ' + ingekortMelding();
    lblMelding->setText(melding);
    return true;
}

void frmWoorden::cmdTekstbestand_Click() {
    const QString pad =
        QFileDialog::getOpenFileName(this, QStringLiteral("Woorden inlezen"), QDir::homePath(),
                                     QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)"));
    // An empty path means the dialog was cancelled.
    if (!pad.isEmpty()) Importeer(pad);
}

void frmWoorden::cmdGewoon_Click() {
    const auto gewoon = media::readFileBytes(gewoonPad());
    if (!gewoon) {
        lblMelding->setText(QStringLiteral("De gewone lijst ontbreekt."));
        return;
    }
    // Asks only when the box holds more than whitespace; an empty box is filled without a
    // question.
    if (!txtWoorden->toPlainText().trimmed().isEmpty() &&
        vraag(QStringLiteral("De woorden in het vak vervangen door die van de "
                             "gewone lijst?"),
              kTitel) != ui::vbYes)
        return;
    const QStringList woorden = lists::readEntries(*gewoon, *lijst_);
    // Replaced through the cursor, which marks the document modified, so txtWoorden_Changed counts
    // it as an edit.
    voegToe(woorden.join(u'\n'), true);
    lblMelding->setText(
        QStringLiteral("De gewone lijst staat in het vak (%1): pas hem aan en bewaar hem.")
            .arg(woordenTekst(woorden.size())));
}

void frmWoorden::cmdBewaren_Click() {
    // uitslagen() first finishes any check still in progress, so every line's result is known
    // before the good words are chosen.
    const QStringList goede = goedeWoorden(uitslagen());
    if (goede.isEmpty()) {
        lblMelding->setText(
            QStringLiteral("Er staat geen goed woord in de lijst: er is niets bewaard."));
        return;
    }
    // Another window, or a colleague on the same account, may have saved this list meanwhile.
    if (media::readFileBytes(eigenPad()) != opSchijf_ &&
        vraag(QStringLiteral("Deze lijst is veranderd sinds je hem opende, in een "
                             "ander venster of programma.\r\nWil je die woorden "
                             "vervangen door de jouwe?"),
              kTitel) != ui::vbYes) {
        lblMelding->setText(QStringLiteral(
            "Niet bewaard: de andere woorden zijn gebleven. Je eigen woorden staan nog in het "
            "vak."));
        return;
    }
    if (!lists::saveListFile(eigenPad(), goede, *lijst_)) {
        lblMelding->setText(QStringLiteral("De lijst kon niet bewaard worden in %1.")
                                .arg(QDir::toNativeSeparators(eigenPad())));
        return;
    }
    // The bytes just written become the new state on disk, so the next save compares against this
    // save's file.
    opSchijf_ = lists::listFileBytes(goede, *lijst_);
    nietBewaard_ = 0;
    // Counts the lines that have a word which did not pass, leaving empty lines out; e.g. 10
    // lines, one empty and two failing, leave nietBewaard_ at 2.
    for (const RegelUitslag& u : controle_.uitslagen()) {
        if (!u.woord.isEmpty() && !u.goed()) ++nietBewaard_;
    }
    QString melding = QStringLiteral("Bewaard: %1.").arg(woordenTekst(goede.size()));
    if (nietBewaard_ > 0)
        melding +=
            QStringLiteral(" %1 met een probleem %2 niet bewaard en %3 rood in het vak.")
                .arg(regelsTekst(nietBewaard_),
                     nietBewaard_ == 1 ? QStringLiteral("is") : QStringLiteral("zijn"),
                     nietBewaard_ == 1 ? QStringLiteral("blijft") : QStringLiteral("blijven"));
    // Both the flag and the document's modified state are reset, so only a later edit marks the
    // box as unsaved again.
    gewijzigd_ = false;
    txtWoorden->document()->setModified(false);
    lblMelding->setText(melding);
    ToonBestand();
}

void frmWoorden::cmdTerugzetten_Click() {
    // Nothing to remove when there is no own file; ToonBestand disables the button then as well.
    if (!QFileInfo::exists(eigenPad())) return;
    if (vraag(QStringLiteral("Je eigen lijst '%1' weggooien?\r\nDe spellen spelen "
                             "dan weer de gewone lijst.")
                  .arg(lijst_->title),
              kTitel) != ui::vbYes)
        return;
    if (!QFile::remove(eigenPad())) {
        lblMelding->setText(QStringLiteral("De eigen lijst kon niet verwijderd worden."));
        return;
    }
    // Reloading reads the now missing own file, which empties the box and updates lblBestand for
    // the default list.
    laadLijst(lijst_);
    // Set after laadLijst, because laadLijst clears lblMelding.
    lblMelding->setText(QStringLiteral("De gewone lijst is teruggezet."));
}

bool frmWoorden::ExporteerNaar(const QString& map) {
    const Uitvoer uitvoer = exporteer(eigenMap_, map, QDate::currentDate());
    // An empty folder in the result means the export failed, and uitvoer.fout says why.
    if (uitvoer.map.isEmpty()) {
        lblMelding->setText(uitvoer.fout);
        return false;
    }
    QString melding =
        QStringLiteral("%1 bewaard in %2.")
            .arg(uitvoer.aantal == 1 ? QStringLiteral("1 lijst")
                                     : QStringLiteral("%1 lijsten").arg(uitvoer.aantal),
                 QDir::toNativeSeparators(uitvoer.map));
    // Only eigenMap_ is handed to exporteer, so words still unsaved in the box are pointed out.
    if (gewijzigd_)
        melding +=
            QStringLiteral(" De woorden in het vak zijn nog niet bewaard en niet meegenomen.");
    lblMelding->setText(melding);
    return true;
}

bool frmWoorden::ImporteerMap(const QString& map) {
    const Invoer invoer = leesMap(map);
    // With no usable list, the skipped entries are joined after the main sentence.
    if (invoer.lijsten.isEmpty()) {
        lblMelding->setText(
            (QStringList{QStringLiteral("In %1 staat geen lijst die een spel kan spelen.")
                             .arg(QDir::toNativeSeparators(map))} +
             invoer.overgeslagen)
                .join(QStringLiteral(" ")));
        return false;
    }
    QStringList vervangen;
    bool dezeLijst = false;
    for (const GevondenLijst& lijst : invoer.lijsten) {
        const auto eigen = media::readFileBytes(eigenMap_ + QLatin1Char('/') + lijst.rules->file);
        // Only own lists that exist and differ in bytes are named in the question; an absent or
        // identical one is written over without being named.
        if (eigen && *eigen != lijst.bytes)
            vervangen << QStringLiteral("%1 %2").arg(lijst.rules->group, lijst.rules->title);
        // Notes whether the shown list is among them, since writing it changes what the box should
        // show.
        if (lijst.rules == lijst_) dezeLijst = true;
    }
    if (!vervangen.isEmpty() &&
        vraag(QStringLiteral("Deze eigen lijsten worden vervangen door die uit de "
                             "map:\r\n%1\r\nDoorgaan?")
                  .arg(vervangen.join(QStringLiteral("\r\n"))),
              kTitel) != ui::vbYes)
        return false;
    // MagWeg comes after the question about replacing, so the player may be asked twice.
    if (dezeLijst && !MagWeg()) return false;
    QStringList mislukt;
    int gelukt = 0;
    for (const GevondenLijst& lijst : invoer.lijsten) {
        // Each list is written on its own; one failure does not stop the rest.
        if (schrijfLijst(eigenMap_, lijst))
            ++gelukt;
        else
            mislukt << lijst.rules->file;
    }
    // Reloaded so the box shows the imported words; this clears lblMelding before the message
    // below is set.
    if (dezeLijst) laadLijst(lijst_);
    QStringList melding{gelukt == 1 ? QStringLiteral("1 lijst overgenomen.")
                                    : QStringLiteral("%1 lijsten overgenomen.").arg(gelukt)};
    if (!mislukt.isEmpty())
        melding << QStringLiteral("Niet bewaard: %1.").arg(mislukt.join(QStringLiteral(", ")));
    if (!invoer.overgeslagen.isEmpty())
        melding << QStringLiteral("Overgeslagen: %1.")
                       .arg(invoer.overgeslagen.join(QStringLiteral("; ")));
    lblMelding->setText(melding.join(u' '));
    ToonBestand();
    // True only when every found list was written; skipped entries do not count as a failure.
    return mislukt.isEmpty();
}

void frmWoorden::cmdExporteren_Click() {
    const QString map = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Kies waar de map met je lijsten komt"), QDir::homePath());
    if (!map.isEmpty()) ExporteerNaar(map);
}

void frmWoorden::cmdImporteren_Click() {
    const QString map = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Kies de map met de lijsten"), QDir::homePath());
    if (!map.isEmpty()) ImporteerMap(map);
}

void frmWoorden::closeEvent(QCloseEvent* event) {
    if (!MagWeg()) {
        event->ignore();
        return;
    }
    // The size is stored only when the window really closes.
    instellingen().setValue(QStringLiteral("venster/grootte"), size());
    event->accept();
}

}  // namespace editor
