// The controls of a level screen, laid out on its 12030 x 8800 twip canvas. The gallows and
// the figure stand on the left, the word, the letters and the counts on the right.

#include <QMenu>

#include "games/common/LetterButtons.h"
#include "games/common/MenuEinde.h"
#include "games/common/Voorlezen.h"
#include "games/game7/frmRaadwoord7Niveau.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game7 {
namespace {

using namespace ui::palet;

// Bold Arial fonts in three sizes for the labels and buttons.
const QString kArial = QStringLiteral("Arial");
const ui::FontSpec kKlein{kArial, 15.75, true};
const ui::FontSpec kMidden{kArial, 18, true};
const ui::FontSpec kGroot{kArial, 20.25, true};

// The right half, where the word and its messages stand.
constexpr int kRechtsLinks = 5520;
// The right half runs from 5520 to 5520 + 6420 = 11940 twips, just inside the 12030-twip width.
constexpr int kRechtsBreed = 6420;

// The AZERTY keyboard folded into seven columns.
constexpr games::KeyRow kToetsenbord[] = {{7800, 3240, "AZERTYU"},
                                          {7800, 3840, "QSDFGH"},
                                          {7800, 4440, "IOPJKLM"},
                                          {7800, 5040, "WXCVBN"}};

// Index 0 is 'A'. keyPlace finds the letter in the rows above, which together hold 7 + 6 + 7 + 6 =
// 26 letters; each button is 495 twips square.
QRect letterPlaats(int index) {
    return QRect(games::keyPlace(kToetsenbord, char('A' + index), 600), QSize(495, 495));
}

// A label of fixed width with its text aligned in it.
ui::Label* maakVakLabel(QWidget* parent, const QString& tekst, QRect vak, QColor kleur,
                        const ui::FontSpec& font, Qt::Alignment uitlijning) {
    auto* label = new ui::Label(parent, tekst);
    label->setForeColor(kleur);
    ui::setFont(label, font);
    // AlignTop is always added, so the text sits at the top of its box whatever the horizontal
    // alignment.
    label->setAlignment(uitlijning | Qt::AlignTop);
    ui::setTwips(label, vak);
    return label;
}

}  // namespace

void frmRaadwoord7Niveau::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    mnuOpnieuw =
        addMenuItem(menu, QStringLiteral("Opnieuw beginnen"), [this] { mnuOpnieuw_Click(); });
    menu->addSeparator();
    mnuScores = addMenuItem(menu, QStringLiteral("Hoogste scores"), [this] { mnuScores_Click(); });
    mnuPunten = addMenuItem(menu, QStringLiteral("Puntenverdeling"), [this] { mnuPunten_Click(); });
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
    // Timer1 blinks the start button every 500 ms; tmrTijd ticks the round clock every 1000 ms.
    // Both exist before Form_Load enables Timer1.
    Timer1 = new ui::Timer(this, 500, false, [this] { Timer1_Timer(); });
    tmrTijd = new ui::Timer(this, 1000, false, [this] { tmrTijd_Timer(); });
}

// Back to front: the ground, the wood, the rope.
void frmRaadwoord7Niveau::maakDecor() {
    QWidget* c = canvas();
    imgBodem2 = ui::placedImage(c, {0, 7200, 2040, 1170});
    imgBodem1 = ui::placedImage(c, {1800, 7200, 3465, 1170});
    imgBodem3 = ui::placedImage(c, {3960, 7200, 3465, 1170});
    imgGalgje2 = ui::placedImage(c, {120, 0, 855, 8295});
    imgGalgje3 = ui::placedImage(c, {960, 0, 4335, 735});
    imgGalgje4 = ui::placedImage(c, {840, 600, 1815, 2175});
    imgGalgje5 = ui::placedImage(c, {3720, 0, 1095, 3135});
}

// The stages of the figure share one rectangle; the nooses stand in a row to the right.
void frmRaadwoord7Niveau::maakFiguur() {
    QWidget* c = canvas();
    // Level 3 names its stages imgMan2a, imgMan2b and so on; the other levels use imgMan1a and so
    // on.
    const QString stam =
        niveau_.nummer == 3 ? QStringLiteral("imgMan2") : QStringLiteral("imgMan1");
    // One image per chance, all on the same rectangle, so only the order in which they are shown
    // draws the figure.
    for (int i = 0; i < niveau_.kansen; ++i) {
        ui::Image* image = ui::placedImage(c, niveau_.figuurVlak);
        image->setObjectName(stam + QChar(u'a' + i));
        image->hide();
        imgMan.push_back(image);
    }
    for (int k = 1; k <= niveau_.stroppen(); ++k) {
        // Noose k stands at x = 6960 + 720 × (k − 1): the first at 6960, the second at 7680.
        ui::Image* image = ui::placedImage(c, {6960 + 720 * (k - 1), 1680, 735, 1575});
        image->setObjectName(QStringLiteral("imgStrop%1").arg(k));
        image->hide();
        imgStrop.push_back(image);
    }
    // Created last, so it lies above the figure and nooses, covering x 5880 to 12030 until
    // cmdStarten_Click hides it.
    imgGalgje6 = ui::placedImage(c, {5880, 0, 6150, 8400}, true);
}

void frmRaadwoord7Niveau::maakLabels() {
    QWidget* c = canvas();
    // lblWoord and lblWoordTonen share this box; cmdStarten_Click and EindeRonde make sure only
    // one of them is visible.
    const QRect woordVak(kRechtsLinks, 720, kRechtsBreed, 540);
    lblWoord2 = ui::maakLabel(c, QStringLiteral("Zoek de letters en vorm een woord :"),
                              {kRechtsLinks, 240, 0, 0}, kMidden, kDonkerblauw);
    lblWoord = maakVakLabel(c, QString(), woordVak, kDonkerrood, kGroot, Qt::AlignHCenter);
    games::leesWoordVoor(lblWoord, u'-', true);
    lblWoordTonen2 = ui::maakLabel(c, QStringLiteral("Het woord dat we zochten :"),
                                   {kRechtsLinks, 240, 0, 0}, kMidden, kDonkerblauw);
    lblWoordTonen = maakVakLabel(c, QString(), woordVak, kRood, kGroot, Qt::AlignHCenter);

    lblKansen2 =
        ui::maakLabel(c, QStringLiteral("Je hebt nog"), {5880, 1260, 0, 0}, kMidden, kDonkerblauw);
    lblKansen =
        maakVakLabel(c, QString(), {8040, 1220, 600, 540}, kDonkerrood, kGroot, Qt::AlignHCenter);
    lblKansen3 = ui::maakLabel(c, QStringLiteral("kansen over !"), {8640, 1260, 0, 0}, kMidden,
                               kDonkerblauw);
    games::leesGetalVoor(lblKansen, QStringLiteral("nog"), QStringLiteral("kansen"));
    lblAntwoord = maakVakLabel(c, QStringLiteral("je hebt het woord gevonden !"),
                               {kRechtsLinks, 1220, kRechtsBreed - 240, 540}, kRood, kGroot,
                               Qt::AlignRight);  // clear of the screen's edge
    lblTijd =
        maakVakLabel(c, QStringLiteral("je tijd is voorbij !"),
                     {kRechtsLinks, 1860, kRechtsBreed, 480}, kRood, kMidden, Qt::AlignHCenter);

    lblHelp =
        maakVakLabel(c, QStringLiteral("klik op een letter OF gebruik het 'echte' toetsenbord"),
                     {kRechtsLinks, 5700, kRechtsBreed, 840}, kBlauw, kKlein, Qt::AlignHCenter);
    lblHelp->setWordWrap(true);

    // The starting text is replaced by the clock's text at each start.
    txtTijd = new ui::TextBox(c, QStringLiteral("De tijd : 00:00"));
    txtTijd->setFrame(false);
    txtTijd->setReadOnly(true);
    // Read-only with no focus, so key presses go to the screen.
    txtTijd->setFocusPolicy(Qt::NoFocus);
    ui::setBackground(txtTijd, kAchtergrond);
    ui::setForeground(txtTijd, kDonkerrood);
    ui::setFont(txtTijd, kKlein);
    ui::setTwips(txtTijd, kRechtsLinks, 6600, 3600, 420);

    lblScore1 = ui::maakLabel(c, QStringLiteral("aantal woorden"), {kRechtsLinks, 7140, 0, 0},
                              kKlein, kDonkerblauw);
    // An underlined copy of the small font for the JUIST and FOUT headings.
    ui::FontSpec onderlijnd = kKlein;
    onderlijnd.underline = true;
    lblScore2 =
        ui::maakLabel(c, QStringLiteral("JUIST :"), {8040, 7140, 0, 0}, onderlijnd, kDonkergroen);
    lblAantalGewonnen =
        ui::maakLabel(c, QStringLiteral("0"), {9120, 7140, 0, 0}, kKlein, kDonkergroen);
    lblScore3 = ui::maakLabel(c, QStringLiteral("FOUT :"), {9960, 7140, 0, 0}, onderlijnd, kRood);
    lblAantalVerloren = ui::maakLabel(c, QStringLiteral("0"), {11040, 7140, 0, 0}, kKlein, kRood);
    lblNiveau2 = ui::maakLabel(c, QStringLiteral("je niveau :"), {kRechtsLinks, 7680, 0, 0}, kKlein,
                               kDonkerblauw);
    lblNiveau =
        ui::maakLabel(c, QString::number(niveau_.nummer), {7200, 7680, 0, 0}, kKlein, kBlauw);
    lblPunten2 =
        ui::maakLabel(c, QStringLiteral("je score :"), {8040, 7680, 0, 0}, kKlein, kDonkerblauw);
    lblPunten = ui::maakLabel(c, QStringLiteral("0"), {9480, 7680, 0, 0}, kKlein, kBlauw);
    // Nothing of a round shows before the first start.
    for (QWidget* w : rondeLabels()) w->hide();
    // The end-of-round labels are not in rondeLabels and are hidden separately.
    for (QWidget* w : {lblAntwoord, lblWoordTonen2, lblWoordTonen, lblTijd}) w->hide();

    lblNaam = new ui::Label(c);
    lblNaam->setBackColor(Qt::white);
    ui::setFont(lblNaam, {kArial, 8.25, false});
    // The name's left edge and its visibility come from the level table.
    ui::setTwips(lblNaam, niveau_.naamLinks, 8520, 1335, 255);
    lblNaam->setWordWrap(false);
    lblNaam->setVisible(niveau_.naamZichtbaar);
}

void frmRaadwoord7Niveau::maakKnoppen() {
    QWidget* c = canvas();
    cmdStarten = new ui::CommandButton(c, QStringLiteral("Starten"), kGroen);
    ui::setFont(cmdStarten, kMidden);
    // This is the position before the first start; cmdStarten_Click moves the button once a round
    // begins.
    ui::setTwips(cmdStarten, 2640, 4200, 1575, 735);
    connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    cmdLetter = games::makeLetterButtons(
        c, letterPlaats, kGroot, [](int) { return kGeel; }, [this](int i) { cmdLetter_Click(i); });
    // Captions run A to Z, matching the index that letterPlaats and cmdLetter_Click use.
    for (int i = 0; i < games::kLetterCount; ++i) cmdLetter[i]->setText(QString(QChar(u'A' + i)));
    games::onLetterMouseMove(cmdLetter, [this](int i) { cmdLetter_MouseMove(i); });

    // Out of sight under an empty frame, it takes the keys while a round runs.
    cmdKiezen = new ui::CommandButton(c, QString(), kAchtergrond);
    ui::setTwips(cmdKiezen, 1320, 6480, 675, 435);
    cmdKiezen->hide();
    // Created after cmdKiezen, so it lies above it: the frame spans 1200 to 2055 by 6360 to 6975
    // and covers the button's 1320 to 1995 by 6480 to 6915.
    fraKiezen = new ui::Frame(c, QString(), kAchtergrond);
    fraKiezen->setBorderless(true);
    ui::setTwips(fraKiezen, 1200, 6360, 855, 615);
}

}  // namespace game7
