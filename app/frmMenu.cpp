/*
 * Builds the main menu in four steps, then Form_Load loads the picture and starts the music. It
 * has seven numbered game buttons with hover descriptions, help and read-aloud boxes, four lower
 * buttons and a hidden tune chooser. Two hidden controls hold state that other code reads: lblNaam
 * for the player's name and txtMuziek for the chosen tune number. A game click may first ask for a
 * name, then opens either the help or the game through the shell and hides the menu. Pointer moves
 * over the background, the picture or the buttons decide which description is shown.
 */
#include "app/frmMenu.h"

#include "app/Shell.h"
#include "app/VoorlezenKeuze.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "games/common/ScoreTable.h"
#include "media/Muziek.h"
#include "media/Paths.h"
#include "ui/Events.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace app {
namespace {

using namespace ui::palet;

const QColor kKleineKnop(0xC0, 0xC0, 0xFF);

// One row per game button: the button colour, the description shown beside it and that
// description's colour.
struct Spel {
    QColor knop;
    const char* uitleg;
    QColor uitlegKleur;
};

// Entry k belongs to game k + 1, since MaakSpelknoppen reads kSpellen[n - 1] for button n.
const std::array<Spel, frmMenu::kGames> kSpellen = {{
    {QColor(0x00, 0xFF, 0x00), "zoek zoveel mogelijk woorden (er zijn er veel)",
     QColor(0x00, 0x00, 0xC0)},
    {QColor(0x00, 0xFF, 0xFF), "je zoekt woorden uit een bepaalde categorie",
     QColor(0xC0, 0x00, 0x00)},
    {QColor(0xFF, 0xFF, 0x00), "vind het woord - met je muis of je toetsenbord",
     QColor(0x00, 0x80, 0x00)},
    {QColor(0xFF, 0xC0, 0xFF), "het geraamte - er zijn veel woorden mogelijk",
     QColor(0x00, 0x00, 0xFF)},
    {QColor(0xFF, 0xC0, 0x80), "vind de spreekwoorden en gezegden", QColor(0xC0, 0x00, 0xC0)},
    {QColor(0xE0, 0xE0, 0xE0), "kies het aantal letters en behaal een hoge score",
     QColor(0x00, 0x80, 0x80)},
    {QColor(0xFF, 0xC0, 0xC0), "kies een niveau en haal dan de hoogste score",
     QColor(0x00, 0x40, 0x40)},
}};

// Top to bottom in the music frame: the option's number and its caption.
struct Deuntje {
    // Key into Option and the text that KiesMuziek receives; it differs from the row's place on
    // screen.
    int nummer;
    const char* naam;
};
// Array index i gives the row from the top, and nummer gives the option. For example, the top row
// is option 6 and the second row is option 1.
const std::array<Deuntje, frmMenu::kTunes> kDeuntjes = {{
    {6, "regendansje"},
    {1, "Iers deuntje 1"},
    {2, "kleine symfonie"},
    {7, "Iers deuntje 2"},
    {4, "piano-muziek"},
    {5, "even dansen ?"},
    {3, "Iers deuntje 3"},
}};

const QString kNaamVraag =
    QStringLiteral("Tik even je naam in.\r\n\r\nNiet meer dan 15 letters invullen a.u.b.");
// %1 takes the number of the game being opened.
const QString kNaamTitel = QStringLiteral("WELKOM BIJ RAADWOORD %1");
// Stored as the name when the player leaves the box empty.
const QString kIemand = QStringLiteral("iemand");

}  // namespace

frmMenu::frmMenu(Shell& shell)
    : ui::Screen(QStringLiteral("   RAADWOORD"), kAchtergrond),
      shell_(shell),
      services_(shell.services()) {
    setDesignSize(12000, 8400);
    ui::setFont(canvas(), {QStringLiteral("Arial"), 12});
    // Form_Load comes last because it loads into imgMenu, which MaakKoppen creates.
    MaakKoppen();
    MaakSpelknoppen();
    MaakKleineKnoppen();
    MaakMuziekkeuze();
    Form_Load();
}

void frmMenu::MaakKoppen() {
    Label2 = new ui::Label(canvas(),
                           QStringLiteral("KIES DE KNOP VAN HET DEEL WAARMEE JE WIL BEGINNEN"));
    ui::setTwips(Label2, 120, 240, 11760, 480);
    ui::setFont(Label2, {QStringLiteral("Arial"), 18, true});
    Label2->setForeColor(QColor(0xFF, 0x00, 0x00));
    Label2->setCentered(true);

    imgMenu = new ui::Image(canvas(), true);
    ui::setTwips(imgMenu, 360, 840, 5280, 6160);
    ui::onMouseMove(imgMenu, [this] { imgMenu_MouseMove(); });

    // Hidden holders.
    txtMuziek = new ui::TextBox(canvas(), QStringLiteral("1"));
    // Starts as "1", so O.K. without picking a tune passes tune 1 to KiesMuziek.
    txtMuziek->hide();
    lblNaam = new ui::Label(canvas(), kBeginNaam);
    lblNaam->hide();
}

void frmMenu::MaakSpelknoppen() {
    for (int n = 1; n <= kGames; ++n) {
        const Spel& spel = kSpellen[static_cast<size_t>(n - 1)];
        // Rows 840 twips apart: game 1 at 1080, game 7 at 1080 + 840 * 6 = 6120.
        const int y = 1080 + 840 * (n - 1);
        // Arrays are filled from index 1, so slot 0 of Command and lblGalgje stays null.
        Command[n] = new ui::CommandButton(canvas(), QStringLiteral("Vedore %1").arg(n), spel.knop);
        ui::setTwips(Command[n], 6360, y, 1455, 615);
        ui::setFont(Command[n], {QStringLiteral("Arial"), 15.75});
        // n is captured by value, so each button reports its own game number.
        connect(Command[n], &QPushButton::clicked, this, [this, n] { Command_Click(n); });
        ui::onMouseMove(Command[n], [this, n] { Command_MouseMove(n); });

        lblGalgje[n] = new ui::Label(canvas(), QString::fromUtf8(spel.uitleg));
        ui::setTwips(lblGalgje[n], 8040, y, 3735, 855);
        ui::setFont(lblGalgje[n], {QStringLiteral("Arial"), 15.75, true});
        lblGalgje[n]->setForeColor(spel.uitlegKleur);
        // Hidden until the pointer rests on the matching button.
        lblGalgje[n]->hide();
        // What the pointer shows beside the button, a reader says with it.
        Command[n]->setAccessibleDescription(lblGalgje[n]->text());
    }
    chkHelp = new ui::CheckBox(canvas(), QStringLiteral("HELP tonen ?"), true);
    ui::setTwips(chkHelp, 6360, 7260, 4200, 495);
    ui::setFont(chkHelp, {QStringLiteral("Arial"), 14.25, true});
    chkHelp->setForeColor(QColor(0x00, 0x00, 0xC0));
    chkHelp->setToolTip(QStringLiteral(
        "Bij elk Raadwoord is er een korte uitleg voorzien. AAN-gevinkt = tonen -- UIT-gevinkt "
        "= NIET tonen van deze uitleg."));

    // Under the help box, in its column: beside it the menu has no room for the caption.
    // Offered only where this computer has a Dutch voice.
    chkVoorlezen =
        new ui::CheckBox(canvas(), QStringLiteral("VOORLEZEN ?"), services_.spraak.aan());
    ui::setTwips(chkVoorlezen, 6360, 7800, 4200, 495);
    ui::setFont(chkVoorlezen, {QStringLiteral("Arial"), 14.25, true});
    chkVoorlezen->setForeColor(QColor(0x00, 0x00, 0xC0));
    chkVoorlezen->setToolTip(QStringLiteral(
        "AAN-gevinkt = na elk woord wordt het woord voorgelezen, en bij de uitleg staat een "
        "knop 'Lees voor'."));
    // The box's state follows the speech service, but the box is shown only where a voice is
    // available.
    chkVoorlezen->setVisible(services_.spraak.beschikbaar());
    connect(chkVoorlezen, &QCheckBox::toggled, this, [this] { chkVoorlezen_Click(); });
}

void frmMenu::MaakKleineKnoppen() {
    // Small buttons share the 7200 row and stand 1215 twips apart: x 360, 1575, 2790.
    const auto kleineKnop = [this](const QString& caption, int x) {
        auto* knop = new ui::CommandButton(canvas(), caption, kKleineKnop);
        ui::setTwips(knop, x, 7200, 1095, 615);
        ui::setFont(knop, {QStringLiteral("Arial"), 9.75, true});
        knop->setWordWrap(true);
        return knop;
    };
    cmdVelmo = kleineKnop(QStringLiteral(" INFO &VELMO"), 360);
    cmdMuziek = kleineKnop(QStringLiteral("MUZIEK AAN / UIT"), 1575);
    cmdMuziek2 = kleineKnop(QStringLiteral("ANDERE MUZIEK"), 2790);
    connect(cmdVelmo, &QPushButton::clicked, this, [this] { cmdVelmo_Click(); });
    connect(cmdMuziek, &QPushButton::clicked, this, [this] { cmdMuziek_Click(); });
    connect(cmdMuziek2, &QPushButton::clicked, this, [this] { cmdMuziek2_Click(); });

    cmdEinde = new ui::CommandButton(canvas(), QStringLiteral("Sluiten"));
    ui::setTwips(cmdEinde, 4185, 7200, 1455, 615);
    ui::setFont(cmdEinde, {QStringLiteral("Arial"), 15.75});
    connect(cmdEinde, &QPushButton::clicked, this, [this] { cmdEinde_Click(); });
}

void frmMenu::MaakMuziekkeuze() {
    fraMuziek = new ui::Frame(canvas(), QStringLiteral("Kies uit :"));
    fraMuziek->setColors(QColor(0xE0, 0xE0, 0xE0), QColor(0x00, 0x00, 0x80));
    ui::setTwips(fraMuziek, 2640, 2520, 2880, 4200);
    ui::setFont(fraMuziek, {QStringLiteral("Arial"), 12, true});
    // Row i has its top at 420 + 420 * i inside the frame: 420 for the first row, 2940 for the
    // seventh.
    for (size_t i = 0; i < kDeuntjes.size(); ++i) {
        const int n = kDeuntjes[i].nummer;
        Option[n] = new ui::OptionButton(fraMuziek, QString::fromUtf8(kDeuntjes[i].naam));
        ui::setForeground(Option[n], Qt::black);
        ui::setTwips(Option[n], 240, 420 + 420 * static_cast<int>(i), 2520, 375);
        // clicked fires only on a user click, not when setChecked is called.
        connect(Option[n], &QRadioButton::clicked, this, [this, n] { Option_Click(n); });
    }
    cmdMuziekKeuze = new ui::CommandButton(fraMuziek, QStringLiteral("O.K."));
    ui::setForeground(cmdMuziekKeuze, Qt::black);
    ui::setTwips(cmdMuziekKeuze, 840, 3480, 1200, 495);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, [this] { cmdMuziekKeuze_Click(); });
    // Stays hidden until "ANDERE MUZIEK" is pressed.
    fraMuziek->hide();
}

void frmMenu::Form_Load() {
    imgMenu->loadPicture(media::beeldPath(services_.paths, QStringLiteral("inbreker2.gif")));
    // The music starts as soon as the menu loads.
    media::StartMuziek(services_.music, services_.paths);
    media::MuziekAanUit(services_.music);
    media::MuziekAanUit(services_.music);
}

void frmMenu::Command_Click(int n) {
    // Only games 6 and 7 ask for a name before opening.
    if (n >= 6) VraagNaam(n);
    OpenSpel(n);
}

void frmMenu::VraagNaam(int n) {
    // No longer than a score table shows whole: a pasted text is cut here.
    const QString naam =
        services_.dialogs.inputBox(kNaamVraag, kNaamTitel.arg(n)).left(games::kLongestName);
    // The name is kept only in the hidden label, for other code to read.
    lblNaam->setCaption(naam.isEmpty() ? kIemand : naam);
}

void frmMenu::OpenSpel(int n) {
    // The help box counts as it stands at the moment of the click.
    if (chkHelp->value() == 0)
        shell_.openGame(n);
    else
        shell_.openHelp(n);
    // The menu is hidden, not destroyed, so its boxes, name and tune number are kept for the
    // player's return.
    hideScreen();
}

void frmMenu::Command_MouseMove(int n) {
    VerbergUitleg();
    // All descriptions are hidden first, so at most one is visible.
    lblGalgje[n]->setVisible(true);
}

void frmMenu::imgMenu_MouseMove() {
    VerbergUitleg();
}

void frmMenu::Form_MouseMoveAt(QPoint twips) {
    // The narrow strip between a game button and its own description belongs to neither
    // the background nor the button: crossing it keeps the description.
    for (int n = 1; n <= kGames; ++n) {
        const QRect knop = ui::twips(Command[n]);
        // QRect::right() is the last pixel inside the rect, so the strip starts just past the
        // button. For game 1 the button spans 6360..7814, and the strip covers 7815..8039 up to
        // the label at 8040, 225 twips wide.
        const QRect strook(knop.right() + 1, knop.top(),
                           ui::twips(lblGalgje[n]).left() - knop.right() - 1, knop.height());
        // Inside a strip, the visible description stays on.
        if (strook.contains(twips)) return;
    }
    VerbergUitleg();
}

void frmMenu::VerbergUitleg() {
    for (int n = 1; n <= kGames; ++n) lblGalgje[n]->setVisible(false);
}

void frmMenu::cmdMuziek_Click() {
    media::MuziekAanUit(services_.music);
}

void frmMenu::cmdMuziek2_Click() {
    // Disabled while the chooser is open; cmdMuziekKeuze_Click enables it again.
    cmdMuziek2->setEnabled(false);
    fraMuziek->show();
}

void frmMenu::Option_Click(int n) {
    Option[n]->setChecked(true);
    // The choice is stored as text in the hidden box and only applied when O.K. is pressed.
    txtMuziek->setText(QString::number(n));
}

void frmMenu::cmdMuziekKeuze_Click() {
    fraMuziek->hide();
    cmdMuziek2->setEnabled(true);
    // The tune number goes on as the text from txtMuziek.
    media::KiesMuziek(services_.music, services_.paths, txtMuziek->text());
}

void frmMenu::chkVoorlezen_Click() {
    // A value of 1 means the box is ticked.
    const bool aan = chkVoorlezen->value() == 1;
    services_.spraak.zetAan(aan);
    // The speech service and the saved setting are both changed, so the choice holds beyond this
    // menu.
    bewaarVoorlezen(aan);
}

void frmMenu::cmdVelmo_Click() {
    (new frmGebruik(services_))->showScreen();
    // Hidden, not unloaded, because the menu's state must outlive the info screen.
    hideScreen();
}

void frmMenu::cmdEinde_Click() {
    (new frmEinde(shell_))->showScreen();
    // The player lives with the menu: closing it ends the music.
    services_.music.stop();
    // The end screen is shown before the menu unloads.
    unload();
}

}  // namespace app
