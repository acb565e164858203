// The controls of game 1's screen, as laid out on its 12015 x 8415 twip canvas.

#include <QMenu>
#include <algorithm>

#include "games/common/Blink.h"
#include "games/common/MenuEinde.h"
#include "games/common/Voorlezen.h"
#include "games/game1/frmRaadwoord1.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game1 {
namespace {

using namespace ui::palet;

// One colour for the five clock digit labels, lblTijd1 to lblTijd5.
const QColor kKlokKleur(0x00, 0x00, 0x80);

// The font of every field label. The letter buttons and the opening caption are given their own
// fonts.
const ui::FontSpec kTekst{QStringLiteral("Arial"), 15.75, true};

// Places the oval by a twip rectangle (x, y, width, height) and fills it. It is used for the head,
// the eyes, the body and the hands.
ui::Shape* maakOvaal(QWidget* parent, QRect twips, QColor border, int borderWidth, QColor fill) {
    auto* oval = new ui::Shape(parent, ui::Shape::Kind::Oval, border, borderWidth);
    oval->setFill(fill);
    ui::setTwips(oval, twips);
    return oval;
}

// The vowel test comes first, so a, e, i, o and u are pink wherever they stand. The consonants are
// then coloured by range: 'c' gets C0C0FF, 'g' FFC0FF, 'm' FFFFC0, 's' FFC080, and 'y' falls
// through to C0FFC0.
QColor letterKleur(int index) {
    const QChar letter = games::letterOf(index).at(0);
    if (QStringLiteral("aeiou").contains(letter)) return QColor(0xFF, 0xC0, 0xC0);
    if (letter <= u'd') return QColor(0xC0, 0xC0, 0xFF);
    if (letter <= u'h') return QColor(0xFF, 0xC0, 0xFF);
    if (letter <= u'n') return QColor(0xFF, 0xFF, 0xC0);
    if (letter <= u't') return QColor(0xFF, 0xC0, 0x80);
    return QColor(0xC0, 0xFF, 0xC0);
}

}  // namespace

void frmRaadwoord1::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    // Each menu item calls its handler through a lambda capturing this, so the menu must not
    // outlive the screen.
    mnuStart = addMenuItem(menu, QStringLiteral("Starten"), [this] { mnuStart_Click(); });
    menu->addSeparator();
    mnuStatistiek =
        addMenuItem(menu, QStringLiteral("Enkele gegevens"), [this] { mnuStatistiek_Click(); });
    // voegMenuEindeToe adds the closing items; the actions it returns are kept so they can be
    // reached by name.
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
}

// The pictures first: every later control lies over them.
void frmRaadwoord1::maakSpeelveld() {
    QWidget* c = canvas();
    imgGalgje2 = new ui::Image(c, true, true);
    ui::setTwips(imgGalgje2, 240, 240, 4740, 6120);
    imgGalgje3 = new ui::Image(c, true, false);
    ui::setTwips(imgGalgje3, 240, 480, 4545, 5760);
    imgGalgje4 = new ui::Image(c, true, false);
    ui::setTwips(imgGalgje4, 5520, 6960, 4185, 1080);

    lblWoord2 = ui::maakLabel(c, QStringLiteral("Het woord dat je zoekt is "), {5280, 240, 0, 0},
                              kTekst, kDonkerblauw);
    lblWoord = ui::maakLabel(c, QString(), {9120, 240, 0, 0}, kTekst, kDonkerrood);
    lblJuist2 = ui::maakLabel(c, QStringLiteral("Je juiste letters :"), {840, 6480, 0, 0}, kTekst,
                              kDonkerblauw);
    lblJuist = ui::maakLabel(c, QString(), {3360, 6480, 0, 0}, kTekst, kDonkergroen);
    lblFout2 = ui::maakLabel(c, QStringLiteral("Je foute letters :"), {840, 6900, 0, 0}, kTekst,
                             kDonkerblauw);
    lblFout = ui::maakLabel(c, QString(), {3360, 6900, 0, 0}, kTekst, kDonkerrood);
    games::leesWoordVoor(lblWoord, u'?');
    // The wrong letters are the chances used: read with the chances left.
    lblFout->setSpokenForm([](const QString& fout) {
        const auto fouten =
            std::count_if(fout.begin(), fout.end(), [](QChar l) { return l.isLetter(); });
        return QStringLiteral("foute letters: %1, nog %2 kansen")
            .arg(fout.trimmed())
            .arg(frmRaadwoord1::kKansen - int(fouten));
    });

    // The frame holds the letter buttons and the score labels, so VerbergSpel and ToonSpel move
    // them as one.
    fraLetters = new ui::Frame(c, QString(), kAchtergrond);
    ui::setTwips(fraLetters, 5160, 720, 6615, 5655);
    maakLetters();
}

void frmRaadwoord1::maakLetters() {
    const games::LetterGrid grid{120, 240, 1080, 1080, 6, 885, 915};
    // Each button's colour comes from letterKleur, and each click passes its index to
    // cmdLetter_Click.
    cmdLetter = games::makeLetterButtons(fraLetters, grid, {QStringLiteral("Arial"), 36, true},
                                         letterKleur, [this](int i) { cmdLetter_Click(i); });
    // Beside "y" and "z" on the last row.
    lblScore2 = ui::maakLabel(fraLetters, QStringLiteral("Je vond reeds"), {2400, 4620, 0, 0},
                              kTekst, kDonkerblauw);
    // Starts at "0"; Form_Load sets it to "0" again, and each won word raises it.
    lblScore =
        ui::maakLabel(fraLetters, QStringLiteral("0"), {4680, 4620, 0, 0}, kTekst, kDonkerrood);
    lblScore3 = ui::maakLabel(fraLetters, QStringLiteral("juiste woorden."), {2400, 5040, 0, 0},
                              kTekst, kDonkerblauw);
    games::leesGetalVoor(lblScore, QStringLiteral("juiste woorden:"));
}

void frmRaadwoord1::maakFiguur() {
    QWidget* c = canvas();
    // Stage 1: the head with its eyes and mouth.
    Galg7 = maakOvaal(c, {3600, 1200, 735, 855}, kRood, 3, QColor(0xFF, 0xFF, 0xC0));
    Galg7b = maakOvaal(c, {3720, 1440, 135, 135}, QColor(0x80, 0x40, 0x00), 5, kAchtergrond);
    Galg7c = maakOvaal(c, {4080, 1440, 135, 135}, QColor(0x80, 0x40, 0x00), 5, kAchtergrond);
    Galg7d = new ui::Line(c, {3840, 1800, 4080, 1800}, QColor(0x00, 0x00, 0x80), 5);
    // Stage 2: the body.
    Galg8 = maakOvaal(c, {3600, 2040, 735, 1815}, kDonkergroen, 5, kGroen);
    // Stages 3 and 4: the legs with their feet.
    Galg9 = new ui::Line(c, {3840, 3720, 3840, 4920}, kBlauw, 10);
    Galg9b = new ui::Line(c, {3840, 4920, 3600, 4920}, kBlauw, 10);
    Galg10 = new ui::Line(c, {4080, 3720, 4080, 4920}, kBlauw, 10);
    Galg10b = new ui::Line(c, {4320, 4920, 4080, 4920}, kBlauw, 10);
    // Stages 5 and 6: the arms with their hands.
    Galg11 = new ui::Line(c, {3660, 2280, 3360, 2520}, kGeel, 8);
    Galg11b = new ui::Line(c, {3360, 2520, 3360, 3120}, kGeel, 8);
    Galg11c = maakOvaal(c, {3240, 3000, 255, 375}, kGeel, 1, kGeel);
    Galg12 = new ui::Line(c, {4200, 2280, 4560, 2520}, kGeel, 8);
    Galg12b = new ui::Line(c, {4560, 2520, 4560, 3120}, kGeel, 8);
    Galg12c = maakOvaal(c, {4440, 3000, 255, 375}, kGeel, 1, kGeel);

    // Index stage - 1 is what TekenFiguur shows. The six lists must keep stage order and match
    // kKansen.
    figuur = {QList<QWidget*>{Galg7, Galg7b, Galg7c, Galg7d},
              {Galg8},
              {Galg9, Galg9b},
              {Galg10, Galg10b},
              {Galg11, Galg11b, Galg11c},
              {Galg12, Galg12b, Galg12c}};
}

// Bottom left; the clock itself stands on the radio's display.
void frmRaadwoord1::maakKlok() {
    QWidget* c = canvas();
    lblTijd = ui::maakLabel(c, QStringLiteral("De tijd dat je reeds bezig bent :"),
                            {840, 7320, 0, 0}, kTekst, kDonkerrood);
    // lblTijd5 stands exactly on lblTijd1 and lblTijd4 on lblTijd2. The "00 :" placeholders cover
    // the hour and minute labels until the clock says they are counted.
    lblTijd1 = ui::maakLabel(c, QStringLiteral("00 :"), {7440, 7440, 0, 0}, kTekst, kKlokKleur);
    lblTijd5 = ui::maakLabel(c, QStringLiteral("00 :"), {7440, 7440, 0, 0}, kTekst, kKlokKleur);
    lblTijd2 = ui::maakLabel(c, QStringLiteral("00 :"), {8160, 7440, 0, 0}, kTekst, kKlokKleur);
    lblTijd4 = ui::maakLabel(c, QStringLiteral("00 :"), {8160, 7440, 0, 0}, kTekst, kKlokKleur);
    lblTijd3 = ui::maakLabel(c, QStringLiteral("00"), {8880, 7440, 0, 0}, kTekst, kKlokKleur);
    // One tick per 1000 ms. The timer is switched on only by mnuStart_Click, so the clock counts
    // from the first "Starten".
    tmrTijd = new ui::Timer(this, 1000, false, [this] { tmrTijd_Timer(); });
}

// Last, so it covers the whole playing field until the first "Starten".
void frmRaadwoord1::maakOpening() {
    imgGalgje = new ui::Image(canvas(), true, true);
    // Spans the whole design size, from 0,0 to 12015 x 8415.
    ui::setTwips(imgGalgje, 0, 0, 12015, 8415);
    lblMenu = ui::maakLabel(canvas(), QString(), {600, 600, 0, 0},
                            {QStringLiteral("Arial"), 18, true}, games::kBlinkBlue);
    // Blinks lblMenu; Form_Load switches it on.
    Timer1 = new ui::Timer(this, games::kBlinkIntervalMs, false, [this] { Timer1_Timer(); });
}

}  // namespace game1
