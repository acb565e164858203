// The controls of game 5's screen, as laid out on its 13845 x 9870 twip canvas.

#include <QMenu>

#include "games/common/Blink.h"
#include "games/common/MenuEinde.h"
#include "games/common/Voorlezen.h"
#include "games/game5/frmRaadwoord5.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game5 {
namespace {

using namespace ui::palet;

const ui::FontSpec kTekst{QStringLiteral("Arial"), 18, true};
const ui::FontSpec kOnderlijnd{QStringLiteral("Arial"), 18, true, false, true};
const ui::FontSpec kGroot{QStringLiteral("Arial"), 24, true};
const ui::FontSpec kMerkteken{QStringLiteral("Arial"), 27.75, true};

// The buttons' faces go by threes: "a" to "c" one colour, "d" to "f" the next, and so on.
const std::array<QColor, 9> kLetterKleuren{
    QColor(0xC0, 0xFF, 0xC0), QColor(0xFF, 0xE0, 0xC0), QColor(0xFF, 0xC0, 0xC0),
    QColor(0xC0, 0xFF, 0xFF), QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xFF, 0xC0),
    QColor(0xFF, 0xC0, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xC0, 0xFF)};

}  // namespace

void frmRaadwoord5::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    QMenu* niveau = menu->addMenu(QStringLiteral("Nieuw woord"));
    mnuNiveau = niveau->menuAction();
    mnuGemakkelijk =
        addMenuItem(niveau, QStringLiteral("Gemakkelijk"), [this] { mnuGemakkelijk_Click(); });
    mnuMoeilijk = addMenuItem(niveau, QStringLiteral("Moeilijk"), [this] { mnuMoeilijk_Click(); });
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
}

// The board first, so that the buttons lie on it.
void frmRaadwoord5::maakSpeelveld() {
    QWidget* c = canvas();
    imgLetters = ui::placedImage(c, {4680, 240, 7185, kBordHoog}, true);
    maakLetters();
    maakGalg();

    lblResultaat = ui::maakLabel(c, QString(), {360, 6360, 0, 0}, kOnderlijnd, kRood);
    lblWoord = ui::maakLabel(c, QString(), {360, 6840, 0, 0}, kTekst, kDonkerblauw);
    lblScore2 =
        ui::maakLabel(c, QStringLiteral("je hebt al"), {360, 7440, 1815, 495}, kTekst, kMarine);
    lblScore = ui::maakLabel(c, QStringLiteral("0"), {2160, 7320, 0, 0}, kGroot, kRood);
    lblScore3 = ui::maakLabel(c, QStringLiteral("punten"), {0, 7440, 1335, 615}, kTekst, kMarine);
    games::leesWoordVoor(lblWoord, u'.');
    games::leesGetalVoor(lblScore, QStringLiteral("score:"), QStringLiteral("punten"));
}

void frmRaadwoord5::maakLetters() {
    const games::LetterGrid grid{4800, 360, 1200, 1200, 6, 975, 975};
    cmdLetter = games::makeLetterButtons(
        canvas(), grid, {QStringLiteral("Arial"), 36, true},
        [](int i) { return kLetterKleuren[i / 3]; }, [this](int i) { cmdLetter_Click(i); });
    // "w" a little to the right, and "y" and "z" on a short fifth row under "v" and "x".
    ui::setTwips(cmdLetter[22], 9720, 360 + 3 * 1200, 975, 975);
    ui::setTwips(cmdLetter[24], 9720, 5160, 975, 975);
    ui::setTwips(cmdLetter[25], 10800, 5160, 975, 975);
}

void frmRaadwoord5::maakGalg() {
    QWidget* c = canvas();
    imgGalg[0] = ui::placedImage(c, {240, 240, 4140, 5595});
    imgGalg[1] = ui::placedImage(c, {240, 240, 4140, 5595});
    // The stages keep their own size; ZetStadium gives them their place.
    for (int i = 2; i <= 7; ++i) imgGalg[i] = ui::placedImage(c, {3120, 1080, 0, 0});
    imgGalg[8] = ui::placedImage(c, {2640, 5280, 1815, 555});

    lblKansen = ui::maakLabel(c, QStringLiteral("7"), {1440, 480, 375, 615}, kMerkteken, kRood);
    lblKansen->setCentered(true);
    games::leesGetalVoor(lblKansen, QStringLiteral("nog"), QStringLiteral("kansen"));
    for (int i = 0; i < kKansen; ++i)
        lblX[i] = ui::maakLabel(c, QStringLiteral("X"), {480, 240 + 600 * i, 375, 615}, kMerkteken,
                                kRood);
}

// Over the board and the gallows when a round ends.
void frmRaadwoord5::maakEinde() {
    QWidget* c = canvas();
    imgGeest = ui::placedImage(c, {4440, 240, 4020, 2730});
    imgBloemen1 = ui::placedImage(c, {4200, 7320, 3975, 1035});
    imgBloemen2 = ui::placedImage(c, {7920, 7200, 4095, 1155});
    imgBloemen3 = ui::placedImage(c, {0, 7920, 4260, 435});
    imgSchedel = ui::placedImage(c, {6480, 7200, 975, 1155});
    imgSchedel2 = ui::placedImage(c, {10200, 7320, 1335, 1155});

    fraVuur = new ui::Frame(c, QString(), kGrijs);
    fraVuur->setBorderless(true);
    ui::setTwips(fraVuur, 2880, 4080, 1335, 1455);
    auto* vuur = new ui::Image(fraVuur, true);
    ui::setTwips(vuur, 0, 0, 1140, 1425);
    vuur->hide();
    imgAnimGif.add(0, vuur);
    tmrAnimGif = new ui::Timer(this, 0, false, [this] { tmrAnimGif_Timer(); });
    tmrFlash = new ui::Timer(this, games::kBlinkIntervalMs, false, [this] { tmrFlash_Timer(); });
}

// Last, so that the opening picture covers everything until a level is chosen.
void frmRaadwoord5::maakOpening() {
    imgGalgje = ui::placedImage(canvas(), {0, 0, 12015, 8415}, true);
    lblMenu = ui::maakLabel(canvas(), QString(), {360, 1200, 10455, 855}, kTekst, kRoze);
    tmrMenu = new ui::Timer(this, games::kBlinkIntervalMs, true, [this] { tmrMenu_Timer(); });
}

}  // namespace game5
