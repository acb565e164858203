// The controls of game 4's screen, as laid out on its 12015 x 8415 twip canvas.

#include <QMenu>

#include "games/common/MenuEinde.h"
#include "games/common/Voorlezen.h"
#include "games/game4/frmRaadwoord4.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game4 {
namespace {

using namespace ui::palet;

// The wood colour of the four gallows beams, Line1 to Line4.
const QColor kGalgHout(0xC0, 0x40, 0x00);

// Bold 15.75-point Arial shared by most labels; maakRechterKant copies it with underline for the
// JUIST and FOUT headings.
const ui::FontSpec kTekst{QStringLiteral("Arial"), 15.75, true};

// A yellow outline three units thick at the given twip rectangle; it lets mouse events through, so
// a frame drawn over a control never takes its clicks.
ui::Shape* maakKader(QWidget* parent, QRect twips) {
    auto* shape = new ui::Shape(parent, ui::Shape::Kind::Rectangle, kGeel, 3);
    ui::setTwips(shape, twips);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

// A box of its own colour, without border.
QWidget* maakVak(QWidget* parent, QRect twips) {
    // Used as a container: picToonGalg and fraSchedel hold their own children, placed in twips
    // relative to the box.
    auto* box = new QWidget(parent);
    ui::setBackground(box, kZwart);
    ui::setTwips(box, twips);
    return box;
}

// Loads the picture into a new image under the parent, then places it at the given twip rectangle.
ui::Image* maakBeeld(QWidget* parent, const QString& picture, QRect twips) {
    auto* image = new ui::Image(parent, true);
    image->loadPicture(picture);
    ui::setTwips(image, twips);
    return image;
}

// Resource path for a named picture: "imgHung3" gives ":/game4/imgHung3.png".
QString opgeslagen(const QString& naam) {
    return QStringLiteral(":/game4/") + naam + QStringLiteral(".png");
}

}  // namespace

// Nine twip positions, all inside the top frame shp7 (x 3960 to 11895, y 120 to 2295); a box the
// size of fraSchedel, 1095 x 615, stays inside it at any of them, e.g. {10560, 1320} ends at
// 11655, 1935.
const std::array<QPoint, 9> frmRaadwoord4::kOgenPlaatsen{{
    {4080, 240},
    {7680, 1560},
    {5280, 960},
    {10560, 1320},
    {6600, 240},
    {4800, 960},
    {8520, 240},
    {5760, 1560},
    {9600, 600},
}};

void frmRaadwoord4::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    mnuStart = addMenuItem(menu, QStringLiteral("Starten"), [this] { mnuStart_Click(); });
    // The shared helper adds the music and close items and hands back both actions, stored in
    // mnuMuziek and mnuSluiten.
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
}

void frmRaadwoord4::maakGalgVak() {
    // Under the gallows box, where its black face hides it: it only holds the focus.
    cmdKiezen = new ui::CommandButton(canvas(), QString(), kZwart);
    ui::setTwips(cmdKiezen, 0, 4800, 795, 435);
    cmdKiezen->hide();
    // It holds the keyboard for the typed letters; a reader says what it is for.
    cmdKiezen->setAccessibleName(QStringLiteral("typ een letter"));

    // The left column, 3885 x 8295 twips; strong focus lets it take the keyboard by click or tab.
    picToonGalg = maakVak(canvas(), {0, 0, 3885, 8295});
    picToonGalg->setFocusPolicy(Qt::StrongFocus);
    QWidget* g = picToonGalg;
    shp5 = maakKader(g, {120, 120, 3735, 6495});
    shp4 = maakKader(g, {120, 6720, 3735, 1575});
    // Each line is given by its two end points: Line2 is the top beam at y 600, Line3 the post at
    // x 720, Line4 the base at y 6480, and the thinner Line1 a brace from the beam down to the
    // post.
    Line1 = new ui::Line(g, {1440, 600, 720, 2280}, kGalgHout, 8);
    Line2 = new ui::Line(g, {720, 600, 3240, 600}, kGalgHout, 12);
    Line3 = new ui::Line(g, {720, 600, 720, 6480}, kGalgHout, 12);
    Line4 = new ui::Line(g, {240, 6480, 3720, 6480}, kGalgHout, 12);

    // The stages wait out of sight until their turn.
    imgHung3 = maakBeeld(g, opgeslagen(QStringLiteral("imgHung3")), {10000, 600, 1215, 4335});
    imgHung5 = maakBeeld(g, opgeslagen(QStringLiteral("imgHung5")), {10000, 600, 1215, 4335});
    imgHung7 = maakBeeld(g, opgeslagen(QStringLiteral("imgHung7")), {10000, 600, 1215, 4335});
    imgHung8 = maakBeeld(g, opgeslagen(QStringLiteral("imgHung8")), {10000, 600, 1215, 4335});
    imgHung9 = maakBeeld(g, opgeslagen(QStringLiteral("imgHung9")), {10000, 600, 1215, 4335});

    // An empty picture at x 2040, y 718 with the same 1215 x 4335 size as the stages, which at x
    // 10000 lie past the box's 3885-twip width.
    picVerloren = new ui::Image(g, true);
    ui::setTwips(picVerloren, 2040, 718, 1215, 4335);
    // Flames along y 5760: picVuur1 spans 840 to 2055 and picVuur3 starts at 2400, while picVuur2,
    // from 2040 to 3495, overlaps both.
    picVuur1 = maakBeeld(g, opgeslagen(QStringLiteral("picVuur1")), {840, 5760, 1215, 615});
    picVuur3 = maakBeeld(g, opgeslagen(QStringLiteral("picVuur3")), {2400, 5760, 1420, 615});
    // The middle flame jumps over the other two.
    picVuur2 = maakBeeld(g, opgeslagen(QStringLiteral("picVuur2")), {2040, 5760, 1455, 615});

    // Starts empty, with a black back colour on the black box.
    lblVerloren = ui::maakLabel(g, QString(), {960, 5280, 0, 0}, kTekst, kGeel);
    lblVerloren->setBackColor(kZwart);
    lblWoord2 = ui::maakLabel(g, QStringLiteral("je zoekt dit woord :"), {720, 6960, 2925, 435},
                              kTekst, kGeel);
    // The word line itself: a larger green font, centred, on one line without wrapping.
    lblWoord = ui::maakLabel(g, QString(), {720, 7560, 2895, 495},
                             {QStringLiteral("Arial"), 20.25, true}, kGroen);
    lblWoord->setCentered(true);
    lblWoord->setWordWrap(false);
    games::leesWoordVoor(lblWoord, u'-', true);
}

// The right column: five stacked frames 7935 wide from x 3960, at y 120, 2280, 6000, 6600 and
// 7440, each overlapping the next by 15 twips; then the skull box, letter buttons, score lines and
// answer lines.
void frmRaadwoord4::maakRechterKant() {
    QWidget* c = canvas();
    shp7 = maakKader(c, {3960, 120, 7935, 2175});
    shp6 = maakKader(c, {3960, 2280, 7935, 3735});
    shp3 = maakKader(c, {3960, 6000, 7935, 615});
    shp2 = maakKader(c, {3960, 6600, 7935, 855});
    shp1 = maakKader(c, {3960, 7440, 7935, 855});

    // Black box holding the eyes picture at its own origin; that picture becomes element 0 of
    // imgAnimGif.
    fraSchedel = maakVak(c, {4440, 840, 1095, 615});
    auto* ogen = new ui::Image(fraSchedel, true);
    ogen->loadPicture(opgeslagen(QStringLiteral("imgAnimGif0")));
    ui::setTwips(ogen, 0, 0, 1080, 555);
    imgAnimGif.add(0, ogen);

    const games::LetterGrid grid{4200, 2520, 960, 840, 8, 735, 735};
    cmdLetter = games::makeLetterButtons(
        c, grid, {QStringLiteral("Arial"), 26.25, true}, [](int) { return kZwart; },
        [this](int i) { cmdLetter_Click(i); });
    // Each button's caption is its letter in upper case.
    for (int i = 0; i < games::kLetterCount; ++i)
        cmdLetter[i]->setText(games::letterOf(i).toUpper());
    // Mouse movement over a letter is wired apart from its click, to cmdLetter_MouseMove.
    games::onLetterMouseMove(cmdLetter, [this](int i) { cmdLetter_MouseMove(i); });

    lblLetters2 =
        ui::maakLabel(c, QStringLiteral("klik op een letter OF gebruik het 'echte' toetsenbord"),
                      {6720, 5040, 4575, 840}, kTekst, QColor(0x00, 0xFF, 0xFF));
    lblScore1 =
        ui::maakLabel(c, QStringLiteral("het aantal woorden"), {4320, 6120, 0, 0}, kTekst, kGeel);
    ui::FontSpec onderstreept = kTekst;
    onderstreept.underline = true;
    lblScore2 = ui::maakLabel(c, QStringLiteral("JUIST :"), {7680, 6120, 0, 0}, onderstreept,
                              QColor(0xFF, 0xC0, 0x80));
    // Both counters start as the text "0".
    lblAantalGewonnen =
        ui::maakLabel(c, QStringLiteral("0"), {9000, 6120, 0, 0}, kTekst, QColor(0xFF, 0xC0, 0x80));
    lblScore3 = ui::maakLabel(c, QStringLiteral("FOUT :"), {9840, 6120, 0, 0}, onderstreept,
                              QColor(0xFF, 0xC0, 0xFF));
    lblAantalVerloren = ui::maakLabel(c, QStringLiteral("0"), {11040, 6120, 0, 0}, kTekst,
                                      QColor(0xFF, 0xC0, 0xFF));

    lblAntwoord2 = ui::maakLabel(c, QStringLiteral("het JUISTE woord was :"),
                                 {4320, 6840, 3645, 435}, kTekst, kGeel);
    lblAntwoord = ui::maakLabel(c, QString(), {8160, 6720, 0, 0},
                                {QStringLiteral("Arial"), 21.75, true}, kGroen);
    lblAntwoord->setCentered(true);
    // A size smaller than the lines above, so it stands clear of the skull and the box's edge.
    lblNieuw =
        ui::maakLabel(c, QStringLiteral("kies in het Menu voor 'Nieuw woord' of 'Afsluiten'"),
                      {4620, 7680, 7155, 435}, {QStringLiteral("Arial"), 14.25, true}, kGeel);
    lblNieuw->setCentered(true);
    // A 480-twip skull in the bottom frame shp1, which spans y 7440 to 8295; clicking it opens the
    // menu.
    imgSchedel = maakBeeld(c, opgeslagen(QStringLiteral("imgSchedel")), {4080, 7560, 480, 480});
    // The skull says what it does, and does it.
    imgSchedel->setToolTip(QStringLiteral(" Klik hier om het Menu te openen "));
    imgSchedel->setCursor(Qt::PointingHandCursor);
    connect(imgSchedel, &ui::Image::clicked, this, [this] { openMenu(); });

    // The lost-round pictures are only copied from; they lie below the canvas.
    for (int n = 2; n <= 6; ++n) {
        // pic2 to pic6 in a row 1335 twips apart: n = 2 at x 3720, n = 5 at 7725, n = 6 at 9060,
        // all at y 8520, below the 8415-twip canvas; only pic5 is visible, stored in pic[3].
        ui::Image* beeld = maakBeeld(c, opgeslagen(QStringLiteral("pic%1").arg(n)),
                                     {3720 + 1335 * (n - 2), 8520, 1215, 4335});
        beeld->setVisible(n == 5);
        pic[n - 2] = beeld;
    }
    // pic5 then moves from x 7725 to 5880, keeping y 8520.
    ui::moveTwips(pic[3], 5880, 8520);

    // Everything on the right except the letter buttons and the pic images starts hidden.
    for (QWidget* w : QList<QWidget*>{
             shp1, shp2, shp3, shp6, shp7, fraSchedel, lblLetters2, lblScore1, lblScore2, lblScore3,
             lblAantalGewonnen, lblAantalVerloren, lblAntwoord2, lblAntwoord, lblNieuw, imgSchedel})
        w->hide();
}

// Last, so it covers the whole playing field until the first "Starten".
void frmRaadwoord4::maakOpening() {
    // Fills the whole 12015 x 8415 canvas; created after the other canvas children, it stacks
    // above them.
    imgGalgje = new ui::Image(canvas(), true, true);
    ui::setTwips(imgGalgje, 0, 0, 12015, 8415);
    lblMenu = ui::maakLabel(canvas(), QString(), {2760, 840, 6135, 495},
                            {QStringLiteral("Arial"), 18, true}, kRood);
    // Ticks every 500 ms into tmrMenu_Timer.
    tmrMenu = new ui::Timer(this, 500, false, [this] { tmrMenu_Timer(); });
}

// tmrGewonnen and tmrVerloren share the kFeestTikMs interval; tmrAnimGif starts with an interval
// of 0.
void frmRaadwoord4::maakTimers() {
    tmrGewonnen = new ui::Timer(this, kFeestTikMs, false, [this] { tmrGewonnen_Timer(); });
    tmrVerloren = new ui::Timer(this, kFeestTikMs, false, [this] { tmrVerloren_Timer(); });
    tmrVuur = new ui::Timer(this, kWisselMs, false, [this] { tmrVuur_Timer(); });
    tmrAnimGif = new ui::Timer(this, 0, false, [this] { tmrAnimGif_Timer(); });
    tmrAnimGif2 = new ui::Timer(this, 600, false, [this] { tmrAnimGif2_Timer(); });
}

}  // namespace game4
