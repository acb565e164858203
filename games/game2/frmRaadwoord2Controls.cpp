// The controls of game 2's screen, in twips on its canvas.

#include <QMenu>

#include "games/common/LetterLabels.h"
#include "games/common/MenuEinde.h"
#include "games/common/Voorlezen.h"
#include "games/game2/Niveaus.h"
#include "games/game2/frmRaadwoord2.h"
#include "ui/Events.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game2 {
namespace {

using namespace ui::palet;

// Colour of the gallows beams and rope, Galg1 to Galg6; kBruin outlines the oval Galg6b and the
// two small ovals Galg7b and Galg7c.
const QColor kBruinrood(0x80, 0x00, 0x00);
const QColor kBruin(0x80, 0x40, 0x00);

// kKader is the caption font of every frame made by maakKader; kGroot serves the word, the two
// counts, the used letters and the letter labels; kKop the two headings in fraInfo.
const ui::FontSpec kKader{QStringLiteral("Arial"), 14.25, true};
const ui::FontSpec kGroot{QStringLiteral("Arial"), 20.25, true};
const ui::FontSpec kKop{QStringLiteral("Arial"), 14.25, true, false, true};
// The hint and the longest category ("sport en vrijetijdsbesteding") share one line, clear of
// the flower column on the right.
const ui::FontSpec kHint{QStringLiteral("Arial"), 14.25, true};

// All four captioned frames of the playing field come from here: the screen's background,
// kDonkerrood as second colour, the caption font, placed in twips on the parent.
ui::Frame* maakKader(QWidget* parent, const QString& caption, QRect plaats) {
    auto* kader = new ui::Frame(parent, caption, kAchtergrond);
    kader->setColors(kAchtergrond, kDonkerrood);
    ui::setFont(kader, kKader);
    ui::setTwips(kader, plaats);
    return kader;
}

// A left-aligned heading in kKop and kMarine; only its top-left corner is given, with a width and
// height of zero.
ui::Label* maakKop(QWidget* parent, const QString& caption, int left, int top) {
    return ui::maakLabel(parent, caption, {left, top, 0, 0}, kKop, kMarine,
                         {Qt::AlignLeft, QColor(), false});
}

// Ends are in the parent's own coordinates and no setTwips follows; ui::Line takes the colour
// before the width, the reverse of this helper's order.
ui::Line* maakLijn(QWidget* parent, QLine ends, int breedte, QColor kleur) {
    return new ui::Line(parent, ends, kleur, breedte);
}

ui::Shape* maakOvaal(QWidget* parent, QRect plaats, int breedte, QColor rand, QColor vulling) {
    auto* ovaal = new ui::Shape(parent, ui::Shape::Kind::Oval, rand, breedte);
    ovaal->setFill(vulling);
    ui::setTwips(ovaal, plaats);
    return ovaal;
}

// Rows a-i, j-r and s-z; "m" and "w" are wider, and "m" stands a little to the left.
QRect letterPlaats(int index) {
    // Positions are inside fraLetters. Index 12 is 'm': row 1 (9 <= 12 < 18), k = 3, so the
    // general rule would give left 480 + 1440 = 1920, but 'm' is pinned at 1800 with width 375,
    // top 360 + 480 = 840. Index 22 is 'w': row 2, k = 4, left 2400, also 375 wide.
    static const int eersteVanRij[] = {0, 9, 18};
    const int rij = index < 9 ? 0 : index < 18 ? 1 : 2;
    const int k = index - eersteVanRij[rij];
    const QChar letter = QChar(u'a' + index);
    const int breedte = (letter == u'm' || letter == u'w') ? 375 : 255;
    const int links = letter == u'm' ? 1800 : 480 + 480 * k;
    return QRect(links, 360 + 480 * rij, breedte, 495);
}

QString letterNaam(int index) {
    const QChar letter = QChar(u'a' + index);
    if (letter == u'x') return QStringLiteral("x1");
    if (letter == u'y') return QStringLiteral("y1");
    return QString(letter);
}

}  // namespace

// Builds the single top menu: one checkable item per level, then "Opnieuw beginnen", then the
// music and close items from games::voegMenuEindeToe.
void frmRaadwoord2::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    mnuNiveau = menu->addMenu(QStringLiteral("Nieuw woord"));
    for (int i = 0; i < kAantalNiveaus; ++i) {
        // i is captured by value, so each item calls mnuNiveau_Click with its own 1-based level;
        // the first item passes 1.
        mnuNiveaus[i] =
            addMenuItem(mnuNiveau, niveaus()[i].menuTekst, [this, i] { mnuNiveau_Click(i + 1); });
        mnuNiveaus[i]->setCheckable(true);
        mnuNiveaus[i]->setObjectName(QStringLiteral("mnuNiveau%1").arg(i + 1));
    }
    menu->addSeparator();
    mnuNieuw = addMenuItem(menu, QStringLiteral("Opnieuw beginnen"), [this] { mnuNieuw_Click(); });
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
}

// Back to front: the gallows picture, then the frame that covers it, the word and its frames,
// the hint line and the plants.
void frmRaadwoord2::maakSpeelveld() {
    QWidget* c = canvas();
    // fraSpel, made next at the same corner and 30 twips taller (6255 against 6225), stacks above
    // this picture.
    imgGalgje2 = new ui::Image(c, true, true);
    ui::setTwips(imgGalgje2, 240, 240, 5655, 6225);

    fraSpel = new ui::Frame(c, QString(), kAchtergrond);
    ui::setTwips(fraSpel, 240, 240, 5655, 6255);

    fraWoord = maakKader(c, QStringLiteral("Het woord dat je zoekt is .........."),
                         {6120, 240, 4935, 1215});
    lblWoord = ui::maakLabel(fraWoord, QString(), {480, 480, 3855, 495}, kGroot, kMarine,
                             {Qt::AlignLeft, kAchtergrond});
    lblWoord->setWordWrap(false);
    lblWoord->setCentered(true);
    games::leesWoordVoor(lblWoord, u'?');

    fraInfo = maakKader(c, QStringLiteral("Informatie :"), {6120, 1560, 4935, 1335});
    Label2 = maakKop(fraInfo, QStringLiteral("Aantal beurten"), 120, 360);
    lblAantalBeurten = ui::maakLabel(fraInfo, QString(), {840, 720, 855, 495}, kGroot, kDonkerblauw,
                                     {Qt::AlignLeft, kAchtergrond});
    lblAantalBeurten->setCentered(true);
    games::leesGetalVoor(lblAantalBeurten, QStringLiteral("beurten:"));
    Label3 = maakKop(fraInfo, QStringLiteral("Verkeerde letters"), 2400, 360);
    lblVerkeerd = ui::maakLabel(fraInfo, QString(), {3120, 720, 975, 495}, kGroot, kDonkerblauw,
                                {Qt::AlignLeft, kAchtergrond});
    lblVerkeerd->setCentered(true);

    fraGebruikt =
        maakKader(c, QStringLiteral("Reeds gebruikte letters :"), {6120, 3000, 4935, 1455});
    lblGekozen = ui::maakLabel(fraGebruikt, QString(), {240, 360, 4455, 975}, kGroot, kMarine,
                               {Qt::AlignLeft, kAchtergrond});

    fraLetters =
        maakKader(c, QStringLiteral("Klik op de letters die je wenst :"), {6120, 4560, 4935, 1935});
    maakLetters();

    // lblCategorie1 ends at 240 + 6465 = 6705 and is right-aligned, so its text ends 75 twips
    // before lblCategorie2 starts at 6780; read together they form one line.
    lblCategorie1 = ui::maakLabel(c, QString(), {240, 6600, 6465, 375}, kHint, kDonkerrood);
    lblCategorie1->setWordWrap(false);
    lblCategorie1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblCategorie2 = ui::maakLabel(c, QString(), {6780, 6600, 4200, 375}, kHint, kDonkerblauw);
    lblCategorie2->setWordWrap(false);

    // Six plants along the bottom edge, some overlapping (the first ends at 2325, the second
    // starts at 1800), and a seventh as a tall strip at the right, 7815 twips high.
    static const QRect plantPlaatsen[] = {{0, 7560, 2325, 795},     {1800, 7440, 2565, 915},
                                          {3840, 7200, 2445, 1155}, {5760, 7440, 2445, 915},
                                          {7800, 7560, 1965, 795},  {9240, 7320, 2805, 1035},
                                          {11040, 120, 1005, 7815}};
    for (int i = 0; i < 7; ++i) {
        imgPlant[i] = new ui::Image(c, true, false);
        ui::setTwips(imgPlant[i], plantPlaatsen[i]);
        // The right-hand strip at 11040 overlaps the frames' right edge at 11055 by 15 twips;
        // being transparent to the mouse, no plant takes clicks from what lies beneath. All start
        // hidden.
        imgPlant[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgPlant[i]->hide();
    }
}

// Must run after fraLetters exists, since the labels are made inside it; each click passes the
// 0-based letter index to Letter_Click.
void frmRaadwoord2::maakLetters() {
    const games::LetterLabelStyle stijl{kGroot, kMarine, kAchtergrond, kBlauw};
    Letters = games::makeLetterLabels(fraLetters, stijl, letterPlaats,
                                      [this](int i) { Letter_Click(i); });
    for (int i = 0; i < games::kLetterCount; ++i) Letters[i]->setObjectName(letterNaam(i));
    // 'm' has the wider 375-twip box; right alignment puts its letter against the box's right
    // edge.
    Letters[u'm' - u'a']->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

// Coordinates within fraSpel. The face comes after the head so it is drawn above it.
void frmRaadwoord2::maakGalg() {
    // Needs fraSpel, so it runs after maakSpeelveld. Galg6b lies within the head oval Galg7's
    // bounds and is made before it, so the head is drawn above it.
    QWidget* f = fraSpel;
    Galg1 = maakLijn(f, {480, 5520, 5280, 5520}, 10, kBruinrood);
    Galg2 = maakLijn(f, {1320, 360, 1320, 5520}, 10, kBruinrood);
    Galg3 = maakLijn(f, {1320, 4800, 2040, 5520}, 8, kBruinrood);
    Galg4 = maakLijn(f, {1320, 360, 4200, 360}, 10, kBruinrood);
    Galg5 = maakLijn(f, {2040, 360, 1320, 1080}, 8, kBruinrood);
    Galg6 = maakLijn(f, {3720, 360, 3720, 840}, 5, kBruinrood);
    Galg6b = maakOvaal(f, {3480, 840, 495, 735}, 5, kBruin, kAchtergrond);
    Galg7 = maakOvaal(f, {3360, 840, 735, 855}, 3, kRood, QColor(0xFF, 0xFF, 0xC0));
    Galg7b = maakOvaal(f, {3480, 1080, 135, 135}, 5, kBruin, kAchtergrond);
    Galg7c = maakOvaal(f, {3840, 1080, 135, 135}, 5, kBruin, kAchtergrond);
    Galg7d = maakLijn(f, {3600, 1440, 3840, 1440}, 5, QColor(Qt::black));
    Galg8 = maakLijn(f, {3720, 1680, 3720, 3345}, 5, kDonkerblauw);
    Galg9 = maakLijn(f, {3720, 3360, 3120, 4560}, 5, kDonkerblauw);
    Galg9b = maakLijn(f, {3120, 4560, 2880, 4440}, 5, kDonkerblauw);
    Galg10 = maakLijn(f, {3720, 3360, 4260, 4560}, 5, kDonkerblauw);
    Galg10b = maakLijn(f, {4560, 4440, 4320, 4560}, 5, kDonkerblauw);
    Galg11 = maakLijn(f, {3660, 2160, 3120, 1800}, 5, kDonkerblauw);
    Galg11b = maakLijn(f, {3120, 1800, 2880, 1800}, 5, kDonkerblauw);
    Galg12 = maakLijn(f, {3720, 2160, 4260, 1800}, 5, kDonkerblauw);
    Galg12b = maakLijn(f, {4560, 1800, 4320, 1800}, 5, kDonkerblauw);

    // Twelve groups, matching kStadia, so stage N is galgStadia[N - 1]: stage 6 is Galg6 with
    // Galg6b, stage 7 the head with its three face parts, and stages 9 to 12 each add a line with
    // a second short line.
    galgStadia = {QList<QWidget*>{Galg1},
                  {Galg2},
                  {Galg3},
                  {Galg4},
                  {Galg5},
                  {Galg6, Galg6b},
                  {Galg7, Galg7b, Galg7c, Galg7d},
                  {Galg8},
                  {Galg9, Galg9b},
                  {Galg10, Galg10b},
                  {Galg11, Galg11b},
                  {Galg12, Galg12b}};
    // No part takes mouse events, so clicks reach fraSpel beneath.
    for (const auto& stadium : galgStadia)
        for (QWidget* deel : stadium) deel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The strip below the ground line. The three frame holders lie outside the gallows frame and
// are never shown.
void frmRaadwoord2::maakTrein() {
    // picTrein sits inside fraSpel just below the ground line Galg1 at 5520; it is 5505 twips wide
    // and the shown frame Image2[0] is 585 wide.
    picTrein = new QWidget(fraSpel);
    ui::setBackground(picTrein, kAchtergrond);
    ui::setTwips(picTrein, 120, 5640, 5505, 570);
    Image2[0] = new ui::Image(picTrein, true, false);
    ui::setTwips(Image2[0], 0, 120, 585, 450);
    for (int i = 1; i < 4; ++i) {
        // The holders hang on the canvas, not on picTrein, and stay hidden.
        Image2[i] = new ui::Image(canvas(), true, false);
        ui::setTwips(Image2[i], 0, 0, 585, 450);
        Image2[i]->hide();
    }
    // The frames stored with the screen, until the first turn.
    Image2[0]->loadPicture(QStringLiteral(":/game2/trein_rechts1.gif"));
    for (int i = 1; i < 4; ++i)
        Image2[i]->loadPicture(QStringLiteral(":/game2/trein_rechts%1.gif").arg(i));
    Timer3 = new ui::Timer(this, 50, false, [this] { Timer3_Timer(); });
}

// Last, so the opening picture covers the whole field and the prompt stands above it.
void frmRaadwoord2::maakOpening() {
    imgGalgje = new ui::Image(canvas(), true, true);
    ui::setTwips(imgGalgje, 0, 0, 12015, 8415);
    lblMenu = ui::maakLabel(canvas(), QString(), {240, 720, 10455, 495},
                            {QStringLiteral("Arial"), 18, true}, kDonkerrood);
    lblMenu->setWordWrap(false);
    Timer1 = new ui::Timer(this, 500, false, [this] { Timer1_Timer(); });
}

void frmRaadwoord2::maakHouders() {
    // Loops over the addresses of the three member pointers, so each gets its own hidden text box
    // on the canvas.
    for (ui::TextBox** houder : {&txtNiveau, &txtWoordKiezen, &txtTest}) {
        *houder = new ui::TextBox(canvas());
        (*houder)->hide();
    }
}

}  // namespace game2
