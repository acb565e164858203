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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "media/TextFile.h"
#include "ui/Dialogs.h"

namespace editor {
namespace {

const QString kTitel = QStringLiteral("Raadwoord – eigen woorden");
constexpr int kBestandRol = Qt::UserRole;

QString woordenTekst(qsizetype aantal) {
    return aantal == 1 ? QStringLiteral("1 woord") : QStringLiteral("%1 woorden").arg(aantal);
}

}  // namespace

frmWoorden::frmWoorden(ui::Dialogs& dialogs, QString eigenMap, QString gewoneMap,
                       games::KnownWord bekend, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      eigenMap_(std::move(eigenMap)),
      gewoneMap_(std::move(gewoneMap)),
      bekend_(std::move(bekend)) {
    setWindowTitle(kTitel);
    maakScherm();
    vulLijsten();
    KiesLijst(games::allListRules().front().file);
}

void frmWoorden::maakScherm() {
    lstLijsten = new QTreeWidget;
    lstLijsten->setHeaderHidden(true);
    lstLijsten->setMinimumWidth(300);

    lblRegel = new QLabel;
    lblRegel->setWordWrap(true);
    QFont vet = lblRegel->font();
    vet.setBold(true);
    lblRegel->setFont(vet);
    lblBestand = new QLabel;
    lblBestand->setWordWrap(true);
    lblBestand->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    txtWoorden = new QPlainTextEdit;
    txtWoorden->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtWoorden->setFont(vast);
    txtWoorden->setPlaceholderText(
        QStringLiteral("Typ of plak hier de woorden, één woord per regel."));
    txtProblemen = new QPlainTextEdit;
    txtProblemen->setReadOnly(true);
    txtProblemen->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtProblemen->setFont(vast);
    txtProblemen->setFocusPolicy(Qt::NoFocus);
    txtProblemen->setStyleSheet(QStringLiteral("color: #a00000;"));
    // The reasons stay beside their lines.
    connect(txtWoorden->verticalScrollBar(), &QScrollBar::valueChanged,
            txtProblemen->verticalScrollBar(), &QScrollBar::setValue);
    connect(txtProblemen->verticalScrollBar(), &QScrollBar::valueChanged,
            txtWoorden->verticalScrollBar(), &QScrollBar::setValue);

    lblAantal = new QLabel;
    lblMelding = new QLabel;
    lblMelding->setWordWrap(true);
    cmdImporteren = new QPushButton(QStringLiteral("Importeren…"));
    cmdBewaren = new QPushButton(QStringLiteral("Bewaren"));
    cmdTerugzetten = new QPushButton(QStringLiteral("Gewone lijst terugzetten"));

    auto* woorden = new QHBoxLayout;
    woorden->addWidget(txtWoorden, 2);
    woorden->addWidget(txtProblemen, 3);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(lblAantal, 1);
    knoppen->addWidget(cmdImporteren);
    knoppen->addWidget(cmdTerugzetten);
    knoppen->addWidget(cmdBewaren);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(lblRegel);
    rechts->addWidget(lblBestand);
    rechts->addLayout(woorden, 1);
    rechts->addLayout(knoppen);
    rechts->addWidget(lblMelding);
    auto* rechtsVlak = new QWidget;
    rechtsVlak->setLayout(rechts);

    auto* splitser = new QSplitter;
    splitser->addWidget(lstLijsten);
    splitser->addWidget(rechtsVlak);
    splitser->setStretchFactor(1, 1);
    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(splitser);
    resize(1100, 700);

    connect(lstLijsten, &QTreeWidget::currentItemChanged, this, &frmWoorden::lstLijsten_Changed);
    connect(txtWoorden, &QPlainTextEdit::textChanged, this, &frmWoorden::txtWoorden_Changed);
    connect(cmdImporteren, &QPushButton::clicked, this, &frmWoorden::cmdImporteren_Click);
    connect(cmdBewaren, &QPushButton::clicked, this, &frmWoorden::cmdBewaren_Click);
    connect(cmdTerugzetten, &QPushButton::clicked, this, &frmWoorden::cmdTerugzetten_Click);
}

void frmWoorden::vulLijsten() {
    QTreeWidgetItem* groep = nullptr;
    for (const games::ListRules& rules : games::allListRules()) {
        if (!groep || groep->text(0) != rules.group) {
            groep = new QTreeWidgetItem(lstLijsten, {rules.group});
            groep->setFlags(Qt::ItemIsEnabled);
            groep->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(groep, {rules.title});
        item->setData(0, kBestandRol, rules.file);
        item->setToolTip(0, rules.rule);
    }
}

QString frmWoorden::eigenPad() const {
    return eigenMap_ + QLatin1Char('/') + lijst_->file;
}

bool frmWoorden::MagWeg() {
    if (!gewijzigd_) return true;
    return dialogs_.msgBox(QStringLiteral("De woorden van deze lijst zijn nog niet bewaard.\r\n"
                                          "Wil je ze laten vallen?"),
                           ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, kTitel) == ui::vbYes;
}

void frmWoorden::ZetWoordenboek(games::KnownWord bekend) {
    bekend_ = std::move(bekend);
    txtWoorden_Changed();
}

bool frmWoorden::KiesLijst(const QString& bestand) {
    const games::ListRules* rules = games::listRulesFor(bestand);
    if (!rules) return false;
    if (rules == lijst_) return true;
    if (!MagWeg()) {
        // Back to the list still being edited.
        for (QTreeWidgetItem* item :
             lstLijsten->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
            if (lijst_ && item->data(0, kBestandRol).toString() == lijst_->file) {
                const QSignalBlocker stil(lstLijsten);
                lstLijsten->setCurrentItem(item);
            }
        }
        return false;
    }
    lijst_ = rules;
    for (QTreeWidgetItem* item :
         lstLijsten->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
        if (item->data(0, kBestandRol).toString() == bestand) {
            const QSignalBlocker stil(lstLijsten);
            lstLijsten->setCurrentItem(item);
        }
    }
    lblRegel->setText(rules->rule);
    const auto bytes = media::readFileBytes(eigenPad());
    laden_ = true;
    txtWoorden->setPlainText(bytes ? games::readEntries(*bytes, *rules).join(u'\n') : QString());
    laden_ = false;
    gewijzigd_ = false;
    lblMelding->clear();
    txtWoorden_Changed();
    ToonBestand();
    return true;
}

void frmWoorden::ToonBestand() {
    const QString eigen = QDir::toNativeSeparators(eigenPad());
    if (QFileInfo::exists(eigenPad())) {
        lblBestand->setText(QStringLiteral("De spellen spelen je eigen lijst: %1").arg(eigen));
        cmdTerugzetten->setEnabled(true);
    } else {
        const auto gewoon = media::readFileBytes(gewoneMap_ + QLatin1Char('/') + lijst_->file);
        const qsizetype aantal = gewoon ? games::readEntries(*gewoon, *lijst_).size() : 0;
        lblBestand->setText(
            QStringLiteral("Nog geen eigen lijst: de spellen spelen de gewone lijst (%1). "
                           "Bewaren maakt %2.")
                .arg(woordenTekst(aantal), eigen));
        cmdTerugzetten->setEnabled(false);
    }
}

void frmWoorden::lstLijsten_Changed(QTreeWidgetItem* item, QTreeWidgetItem*) {
    if (!item) return;
    const QString bestand = item->data(0, kBestandRol).toString();
    if (!bestand.isEmpty()) KiesLijst(bestand);
}

void frmWoorden::txtWoorden_Changed() {
    if (laden_ || !lijst_) return;
    if (txtWoorden->document()->isModified()) gewijzigd_ = true;
    QStringList regels;
    for (QTextBlock b = txtWoorden->document()->begin(); b.isValid(); b = b.next())
        regels << b.text();
    uitslagen_ = controleerRegels(regels, *lijst_, bekend_);

    QStringList redenen;
    QList<QTextEdit::ExtraSelection> kleuren;
    QTextBlock blok = txtWoorden->document()->begin();
    for (const RegelUitslag& u : uitslagen_) {
        redenen << samenvatting(u);
        if (!u.problemen.isEmpty()) {
            QTextEdit::ExtraSelection kleur;
            kleur.format.setBackground(u.goed() ? QColor(0xFF, 0xF4, 0xC0)
                                                : QColor(0xFF, 0xD8, 0xD8));
            kleur.format.setProperty(QTextFormat::FullWidthSelection, true);
            kleur.cursor = QTextCursor(blok);
            kleuren << kleur;
        }
        blok = blok.next();
    }
    txtWoorden->setExtraSelections(kleuren);
    const int positie = txtWoorden->verticalScrollBar()->value();
    txtProblemen->setPlainText(redenen.join(u'\n'));
    txtProblemen->verticalScrollBar()->setValue(positie);

    const qsizetype goed = goedeWoorden(uitslagen_).size();
    QString tekst = QStringLiteral("Goede woorden: %1").arg(goed);
    if (lijst_->count > 0 && goed > lijst_->count)
        tekst += QStringLiteral(" (het spel gebruikt er hoogstens %1)").arg(lijst_->count);
    lblAantal->setText(tekst);
}

bool frmWoorden::Importeer(const QString& pad) {
    const auto bytes = media::readFileBytes(pad);
    if (!bytes) {
        lblMelding->setText(QStringLiteral("Het bestand %1 kan niet gelezen worden.")
                                .arg(QDir::toNativeSeparators(pad)));
        return false;
    }
    QString tekst = txtWoorden->toPlainText();
    if (!tekst.isEmpty() && !tekst.endsWith(u'\n')) tekst += u'\n';
    const QStringList regels = tekstRegels(*bytes);
    txtWoorden->setPlainText(tekst + regels.join(u'\n'));
    gewijzigd_ = true;
    txtWoorden_Changed();
    lblMelding->setText(QStringLiteral("%1 regels ingelezen uit %2.")
                            .arg(regels.size())
                            .arg(QFileInfo(pad).fileName()));
    return true;
}

void frmWoorden::cmdImporteren_Click() {
    const QString pad =
        QFileDialog::getOpenFileName(this, QStringLiteral("Woorden importeren"), QDir::homePath(),
                                     QStringLiteral("Tekstbestanden (*.txt);;Alle bestanden (*)"));
    if (!pad.isEmpty()) Importeer(pad);
}

void frmWoorden::cmdBewaren_Click() {
    const QStringList goede = goedeWoorden(uitslagen_);
    if (goede.isEmpty()) {
        lblMelding->setText(
            QStringLiteral("Er staat geen goed woord in de lijst: er is niets bewaard."));
        return;
    }
    if (!games::saveListFile(eigenPad(), goede, *lijst_)) {
        lblMelding->setText(QStringLiteral("De lijst kon niet bewaard worden in %1.")
                                .arg(QDir::toNativeSeparators(eigenPad())));
        return;
    }
    qsizetype weggelaten = 0;
    for (const RegelUitslag& u : uitslagen_) {
        if (!u.woord.isEmpty() && !u.goed()) ++weggelaten;
    }
    QString melding = QStringLiteral("Bewaard: %1.").arg(woordenTekst(goede.size()));
    if (weggelaten > 0)
        melding += QStringLiteral(" %1 met een probleem %2 weggelaten.")
                       .arg(woordenTekst(weggelaten),
                            weggelaten == 1 ? QStringLiteral("is") : QStringLiteral("zijn"));
    lblMelding->setText(melding);
    gewijzigd_ = false;
    txtWoorden->document()->setModified(false);
    ToonBestand();
}

void frmWoorden::cmdTerugzetten_Click() {
    if (!QFileInfo::exists(eigenPad())) return;
    const int antwoord = dialogs_.msgBox(
        QStringLiteral("Je eigen lijst '%1' weggooien?\r\nDe spellen spelen dan weer de gewone "
                       "lijst.")
            .arg(lijst_->title),
        ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, kTitel);
    if (antwoord != ui::vbYes) return;
    if (!QFile::remove(eigenPad())) {
        lblMelding->setText(QStringLiteral("De eigen lijst kon niet verwijderd worden."));
        return;
    }
    laden_ = true;
    txtWoorden->clear();
    laden_ = false;
    gewijzigd_ = false;
    txtWoorden_Changed();
    ToonBestand();
    lblMelding->setText(QStringLiteral("De gewone lijst is teruggezet."));
}

void frmWoorden::closeEvent(QCloseEvent* event) {
    if (MagWeg())
        event->accept();
    else
        event->ignore();
}

}  // namespace editor
