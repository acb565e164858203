// The controls of game 3's screen, as laid out on its 12015 x 8415 twip canvas.

#include <QMenu>

#include "games/common/MenuEinde.h"
#include "games/game3/Toetsenbord.h"
#include "games/game3/frmRaadwoord3.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game3 {
namespace {

using namespace ui::palet;

const QColor kToetsBlauw(0x00, 0x00, 0xFF);
const QColor kLegeToetsBlauw(0x00, 0x00, 0xC0);

const ui::FontSpec kArial18{QStringLiteral("Arial"), 18, true};
const ui::FontSpec kToetsLetter{QStringLiteral("Arial"), 20.25, true};
const ui::FontSpec kVakjeLetter{QStringLiteral("Arial"), 21.75, true};

// A label of a fixed size with its text in the middle.
ui::Label* maakVakje(QWidget* parent, const QString& caption, const QRect& twips, QColor color,
                     const ui::FontSpec& font) {
    auto* label = new ui::Label(parent, caption);
    label->setForeColor(color);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignCenter);
    ui::setFont(label, font);
    ui::setTwips(label, twips);
    return label;
}

// A key: its letter in the middle, a thin border round it.
void maakToetsRand(ui::Label* toets) {
    toets->setAlignment(Qt::AlignCenter);
    toets->setFrameStyle(QFrame::Box | QFrame::Plain);
    toets->setLineWidth(1);
}

ui::Label* maakLegeToets(QWidget* parent, QPoint at) {
    auto* toets =
        maakVakje(parent, QString(), QRect(at, QSize(kToetsMaat, kToetsMaat)), kGeel, kToetsLetter);
    toets->setBackColor(kLegeToetsBlauw);
    maakToetsRand(toets);
    return toets;
}

}  // namespace

void frmRaadwoord3::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    mnuStart = addMenuItem(menu, QStringLiteral("Starten"), [this] { mnuStart_Click(); });
    menu->addSeparator();
    mnuNieuw = addMenuItem(menu, QStringLiteral("Opnieuw beginnen"), [this] { mnuNieuw_Click(); });
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
}

void frmRaadwoord3::maakToetsenbord() {
    QWidget* c = canvas();
    imgToetsenbord = new ui::Image(c, true, true);
    ui::setTwips(imgToetsenbord, 0, 3960, 12015, 4455);

    lblHelp = new ui::Label(c);
    lblHelp->setForeColor(kGeel);
    lblHelp->setCentered(true);
    ui::setFont(lblHelp, {QStringLiteral("Arial"), 15.75, true});
    ui::setTwips(lblHelp, 360, 4200, 11415, 420);

    // The letter keys light up in purple under the pointer.
    const games::LetterLabelStyle stijl{kToetsLetter, kGeel, kToetsBlauw, kPaars, true};
    lblLetter = games::makeLetterLabels(
        c, stijl, [](int i) { return QRect(letterToets(i), QSize(kToetsMaat, kToetsMaat)); },
        [this](int i) { lblLetter_Click(i); });
    for (ui::Label* toets : lblLetter) maakToetsRand(toets);
    for (int n = 1; n <= kLegeToetsen; ++n) lblLeeg[n - 1] = maakLegeToets(c, legeToets(n));
}

void frmRaadwoord3::maakWoordvak() {
    QWidget* c = canvas();
    imgGalgje2 = new ui::Image(c, true, false);
    ui::setTwips(imgGalgje2, 5160, 2400, 6750, 1500);

    Shape1 = new ui::Shape(c, ui::Shape::Kind::Rectangle, kMarine, 10);
    ui::setTwips(Shape1, 5160, 120, 6770, 3855);
    Lijn5 = new ui::Line(c, {5160, 1440, 11880, 1440}, kMarine, 10);
    Lijn6 = new ui::Line(c, {5160, 2400, 11880, 2400}, kMarine, 10);
    Lijn7 = new ui::Line(c, {5160, 0, 11880, 0}, kMarine, 8);

    // Clear of the frame's thick edges, above the word's boxes.
    lblWoord2 = ui::maakLabel(c, QStringLiteral("Zoek de letters en vorm een woord :"),
                              {5460, 285, 0, 0}, kArial18, kDonkerblauw);

    // Only a holder for the boxes: it shows the screen's own colour. Its top at the boxes' top,
    // so that it lies clear of the line above.
    fraWoord = new ui::Frame(c, QString(), c->palette().color(QPalette::Window));
    fraWoord->setBorderless(true);
    ui::setTwips(fraWoord, 5520, 720, 6015, 615);
    for (int i = 0; i < kVakjes; ++i)
        lblLetterWoord[i] = maakVakje(fraWoord, QString(), QRect(120 + 480 * i, 0, 495, 495),
                                      kDonkerblauw, kVakjeLetter);

    lblKansen2 =
        ui::maakLabel(c, QStringLiteral("Je hebt nog"), {5880, 1680, 0, 0}, kArial18, kDonkerblauw);
    lblKansen = ui::maakLabel(c, QString::number(kKansen), {8040, 1680, 0, 0},
                              {QStringLiteral("Arial"), 20.25, true}, kDonkerrood);
    lblKansen3 = ui::maakLabel(c, QStringLiteral("kansen over !"), {8520, 1680, 0, 0}, kArial18,
                               kDonkerblauw);

    lblWoordTonen2 = ui::maakLabel(c, QStringLiteral("Het woord dat we zochten was :"),
                                   {5640, 2580, 0, 0}, kArial18, kDonkerblauw);
    lblWoordTonen = new ui::Label(c);
    lblWoordTonen->setForeColor(kDonkerrood);
    lblWoordTonen->setCentered(true);
    ui::setFont(lblWoordTonen, {QStringLiteral("Arial"), 24, true});
    ui::setTwips(lblWoordTonen, 5160, 3120, 6770, 600);

    // Sized to its text from its left edge, so "gewonnen !" and "verloren !" stand under the
    // figure.
    lblResultaat = ui::maakLabel(c, QString(), {1440, 3120, 0, 0}, kVakjeLetter, kDonkerrood);
}

void frmRaadwoord3::maakFiguur() {
    QWidget* c = canvas();
    // The post stands on the keyboard's top edge, clear of the line of help on it.
    Lijn1 = new ui::Line(c, {1080, 3960, 1080, 360}, kMarine, 10);
    Lijn2 = new ui::Line(c, {2880, 360, 1080, 360}, kMarine, 10);
    Lijn3 = new ui::Line(c, {1080, 1320, 1680, 360}, kMarine, 8);
    Lijn4 = new ui::Line(c, {2640, 360, 2640, 960}, kDonkerrood, 3);
    Shape2 = new ui::Shape(c, ui::Shape::Kind::Oval, kDonkerrood, 3);
    ui::setTwips(Shape2, 2520, 960, 255, 375);

    lineLichaam = new ui::Line(c, {2640, 1320, 2640, 2160}, kRood, 8);
    lineLArm = new ui::Line(c, {2640, 1560, 3120, 1920}, kBlauw, 4);
    lineRArm = new ui::Line(c, {2640, 1560, 2160, 1920}, kBlauw, 4);
    lineLBeen = new ui::Line(c, {2880, 2880, 2640, 2160}, QColor(0x00, 0xC0, 0x00), 8);
    lineRBeen = new ui::Line(c, {2640, 2160, 2400, 2880}, QColor(0x00, 0xC0, 0x00), 8);
    lineLVoet = new ui::Line(c, {2880, 2880, 3120, 2880}, QColor(0xC0, 0x40, 0x00), 7);
    lineRVoet = new ui::Line(c, {2400, 2880, 2160, 2880}, QColor(0xC0, 0x40, 0x00), 7);
    // The head last, over the top of the body.
    imgHoofd = new ui::Image(c, true, false);
    ui::setTwips(imgHoofd, 2355, 720, 585, 675);
}

void frmRaadwoord3::maakBallon() {
    QWidget* c = canvas();
    imgTekst = new ui::Image(c, true, false);
    ui::setTwips(imgTekst, 2880, 1200, 1725, 780);
    // The text stands in the round part; the tail points at the head.
    lblTekst = new ui::Label(imgTekst);
    lblTekst->setForeColor(kMarine);
    lblTekst->setAlignment(Qt::AlignCenter);
    ui::setFont(lblTekst, {QStringLiteral("Arial"), 9.75, false});
    ui::setTwips(lblTekst, 390, 60, 1260, 540);
}

// Last, so that it covers the playing field until "Starten".
void frmRaadwoord3::maakOpening() {
    QWidget* c = canvas();
    imgGalgje = new ui::Image(c, true, true);
    ui::setTwips(imgGalgje, 0, 0, 12015, 8415);
    imgGalgje3 = new ui::Image(c, true, false);
    ui::setTwips(imgGalgje3, 7800, 6240, 1050, 1440);
    lblMenu = ui::maakLabel(c, QString(), {360, 480, 0, 0}, kArial18, kGroen);
    Timer1 = new ui::Timer(this, 500, false, [this] { Timer1_Timer(); });
    Timer2 = new ui::Timer(this, 500, false, [this] { Timer2_Timer(); });
}

}  // namespace game3
