// The controls of game 6's screen, as laid out on its 12015 x 8415 twip canvas.

#include <QMenu>

#include "games/common/Blink.h"
#include "games/common/MenuEinde.h"
#include "games/common/Voorlezen.h"
#include "games/game6/frmRaadwoord6.h"
#include "ui/Accessibility.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game6 {
namespace {

using namespace ui::palet;

// Border colour for the three frame lines of this screen, each drawn 6 wide.
const QColor kRandKleur(0x80, 0x40, 0x40);

// Captions use kTekst and the numbers beside them use the larger kGetal, both in bold.
const ui::FontSpec kTekst{QStringLiteral("Arial"), 18, true};
const ui::FontSpec kGetal{QStringLiteral("Arial"), 24, true};

// The five gallows stages share one place and size, as their pictures do, so the gallows
// stands still from one stage to the next.
constexpr QRect kGalgVak{2880, 1200, 1695, 6075};

}  // namespace

void frmRaadwoord6::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    mnuNieuw = menu->addMenu(QStringLiteral("Nieuw woord"));
    // n runs from 1 to 7, so the entries read "met 6 letters" to "met 12 letters". Each entry is
    // stored at mnuNiveau[n - 1] and hands n to mnuNiveau_Click, not the letter count: the first
    // entry calls mnuNiveau_Click(1).
    for (int n = 1; n <= 7; ++n)
        mnuNiveau[n - 1] = addMenuItem(mnuNieuw, QStringLiteral("met %1 letters").arg(5 + n),
                                       [this, n] { mnuNiveau_Click(n); });
    menu->addSeparator();
    mnuScores = addMenuItem(menu, QStringLiteral("Hoogste scores"), [this] { mnuScores_Click(); });
    mnuPunten = addMenuItem(menu, QStringLiteral("Puntenverdeling"), [this] { mnuPunten_Click(); });
    // The shared music and close entries end the menu. Their actions are kept so they can be
    // reached later like the other entries.
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
}

// The gallows first: every later control lies over it.
void frmRaadwoord6::maakSpeelveld() {
    QWidget* c = canvas();
    imgGalg1 = ui::placedImage(c, {120, 120, 7860, 8295});
    // All five stages are placed in kGalgVak, stacked on one another, so showing one stage and
    // hiding the others swaps the picture without moving it.
    for (int i = 0; i < 5; ++i) imgGalg[i] = ui::placedImage(c, kGalgVak);
    // This picture starts 120 twips above the canvas top and is hidden at the end of this method.
    imgGalgje2 = ui::placedImage(c, {4320, -120, 7485, 5700});

    lblNiveau2 = ui::maakLabel(c, QStringLiteral("je zoekt een woord van"), {5760, 3840, 4095, 495},
                               kTekst, kDonkerblauw);
    // Empty until a length is chosen, and given no width or height in twips.
    lblNiveau = ui::maakLabel(c, QString(), {9840, 3720, 0, 0}, kGetal, kRood);
    lblNiveau3 =
        ui::maakLabel(c, QStringLiteral("letters"), {9840, 3840, 1500, 495}, kTekst, kDonkerblauw);
    lblWoord = ui::maakLabel(c, QString(), {6360, 4440, 4215, 435}, kTekst, kDonkerblauw,
                             {Qt::AlignHCenter});
    lblKansen2 = ui::maakLabel(c, QStringLiteral("je hebt nog"), {5760, 5040, 2055, 495}, kTekst,
                               kDonkerblauw);
    lblKansen = ui::maakLabel(c, QStringLiteral("0"), {7800, 4920, 375, 495}, kGetal, kRood,
                              {Qt::AlignHCenter});
    lblKansen3 =
        ui::maakLabel(c, QStringLiteral("kansen"), {8280, 5040, 1500, 495}, kTekst, kDonkerblauw);
    lblResultaat = ui::maakLabel(c, QString(), {1680, 5640, 9660, 555}, kTekst, kRood);
    lblResultaat2 = ui::maakLabel(c, QString(), {1680, 6120, 9660, 555}, kTekst, kBlauwgroen);
    lblScore2 = ui::maakLabel(c, QStringLiteral("je huidige score is"), {7080, 6600, 3255, 495},
                              kTekst, kDonkerblauw);
    lblScore = ui::maakLabel(c, QStringLiteral("0"), {10440, 6480, 1335, 495}, kGetal, kRood);
    // A little higher than the score's pitch, so no letter reaches under the ghosts' frame.
    lblWoorden2 = ui::maakLabel(c, QStringLiteral("aantal woorden :"), {7440, 7020, 3015, 420},
                                kTekst, kDonkerblauw);
    lblWoorden = ui::maakLabel(c, QStringLiteral("0"), {10440, 6900, 1335, 495}, kGetal, kRood);

    // The word label is handed '-' as the character it shows for hidden letters. The number labels
    // get the spoken words that surround their value, for example "nog" and "kansen" for the
    // chances.
    games::leesWoordVoor(lblWoord, u'-');
    games::leesGetalVoor(lblKansen, QStringLiteral("nog"), QStringLiteral("kansen"));
    games::leesGetalVoor(lblScore, QStringLiteral("score:"));
    games::leesGetalVoor(lblWoorden, QStringLiteral("aantal woorden:"));
    // Line1 runs down the right edge at x = 12000 and Line2 runs along the bottom at y = 8400,
    // back to x = 120, so together they frame the right and bottom of the field.
    Line1 = new ui::Line(c, {12000, 0, 12000, 8400}, kRandKleur, 6);
    Line2 = new ui::Line(c, {12000, 8400, 120, 8400}, kRandKleur, 6);
    // The labels from speelLabels stay hidden until a round begins; at first the opening covers
    // them.
    for (QWidget* w : speelLabels()) w->hide();
    imgGalgje2->hide();
}

// Rows of seven from the top right; the last row holds "v" to "z".
void frmRaadwoord6::maakLetters() {
    // Each letter's place comes from letterPlace applied to this grid, so changing one value here
    // moves every letter together.
    const games::LetterGrid grid{5640, 240, 840, 840, 7, 795, 795};
    for (int k = 0; k < games::kLetterCount; ++k) {
        auto* letter = ui::placedImage(canvas(), games::letterPlace(k, grid));
        // A letter's picture is looked up by its own character, for example ":/letters6/a.png" for
        // index 0 if letterOf(0) gives "a".
        letter->loadPicture(QStringLiteral(":/letters6/%1.png").arg(games::letterOf(k)));
        letter->setCursor(Qt::PointingHandCursor);
        // The image is exposed as a button named after its letter. A click passes the index k, not
        // the character, to imgLetter_Click.
        ui::actAsButton(letter, games::letterOf(k));
        connect(letter, &ui::Image::clicked, this, [this, k] { imgLetter_Click(k); });
        letter->hide();
        imgLetter[k] = letter;
    }
}

void frmRaadwoord6::maakGeesten() {
    fraGeesten = new ui::Frame(canvas(), QString(), kAchtergrond);
    fraGeesten->setBorderless(true);
    // The frame sits at the bottom right, 3975 twips wide and 975 high, in the background colour
    // and without a border.
    ui::setTwips(fraGeesten, 8040, 7440, 3975, 975);
    // Line3 is drawn in the frame's own coordinates at x = 3960, just inside its 3975-twip width.
    // It reaches from above to far below the frame's 975-twip height.
    Line3 = new ui::Line(fraGeesten, {3960, -120, 3960, 8400}, kRandKleur, 6);
    auto* eerste = ui::placedImage(fraGeesten, {0, 0, 1050, 945});
    eerste->hide();
    // The first animation image is registered at index 0 and starts hidden; tmrAnimGif_Timer
    // drives the images that follow.
    imgAnimGif.add(0, eerste);
    tmrAnimGif = new ui::Timer(this, 0, false, [this] { tmrAnimGif_Timer(); });
    fraGeesten->hide();
}

// Last, so it covers the whole playing field until a length is chosen.
void frmRaadwoord6::maakOpening() {
    // Covers the full 12015 x 8415 design size, so nothing underneath shows until it is hidden.
    imgGalgje = ui::placedImage(canvas(), {0, 0, 12015, 8415}, true);
    lblMenu =
        ui::maakLabel(canvas(), QString(), {1920, 1080, 9375, 510}, kTekst, games::kBlinkBlue);
    tmrMenu = new ui::Timer(this, games::kBlinkIntervalMs, true, [this] { tmrMenu_Timer(); });
    // tmrFlash is created with a 500 ms interval.
    tmrFlash = new ui::Timer(this, 500, false, [this] { tmrFlash_Timer(); });
}

}  // namespace game6
