/*
 * Runs the game 5 screen. The constructor builds the controls, and Form_Load loads sounds and
 * pictures, sizes the gallows stages and hides all play parts, leaving the opening picture. A
 * level choice runs through KiesNiveau and StartSpel to NieuwSpreekwoord, which reads the list and
 * shows a random proverb as a mask; each letter, clicked or typed, reaches ControleerLetter, which
 * passes the mask and score to speelLetter. The mask lives only in lblWoord's caption and the
 * score in lblScore's, read back on every turn. mnuNiveau's enabled state gates rounds: off during
 * one, on again when a round is found, lost or fails to start.
 */
#include "games/game5/frmRaadwoord5.h"

#include <cmath>

#include "games/common/BestandMelding.h"
#include "games/common/Blink.h"
#include "games/common/SoundEffect.h"
#include "games/common/TypedLetter.h"
#include "games/game5/Spreekwoord.h"
#include "media/AnimGif.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"
#include "media/TextFile.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game5 {
namespace {

using namespace ui::palet;

const QString kOpeningTekst = QStringLiteral("Maak je keuze bij 'Nieuw woord' in het menu.");
const QString kZoekTekst = QStringLiteral("je zoekt dit spreekwoord");
const QString kProficiat = QStringLiteral("Proficiat ! Je hebt het spreekwoord gevonden !");
const QString kKiesTekst =
    QStringLiteral("Kies in het menu voor 'Nieuw woord' of voor 'Afsluiten'");
const QString kOepsTitel = QStringLiteral("OEPS ! HET SPREEKWOORD WERD NIET GEVONDEN !");

// The program's pictures are drawn at two pixels for every screen pixel, so a picture shown
// at its own size takes half its pixel count in screen pixels.
constexpr double kTwipsPerBeeldPixel = ui::kTwipsPerPixel / 2.0;

// Level "1" reads G5woord1.dat; any other value reads G5woord2.dat.
QString lijstNaam(const QString& niveau) {
    return niveau == QStringLiteral("1") ? QStringLiteral("G5woord1.dat")
                                         : QStringLiteral("G5woord2.dat");
}

}  // namespace

// Controls are built first and the opening view last, then Form_Load, which needs all of them.
frmRaadwoord5::frmRaadwoord5(const games::Services& services)
    : ui::Screen(QStringLiteral("   RAADWOORD 5"), QColor(0xC0, 0xC0, 0xC0)), services_(services) {
    setDesignSize(13845, 9870);
    maakMenu();
    maakSpeelveld();
    maakEinde();
    maakOpening();
    Form_Load();
}

void frmRaadwoord5::Form_Load() {
    lblMenu->setCaption(kOpeningTekst);
    lblWoord->setCaption(QString());
    ToonScore();
    GeluidHallelujah = media::LaadGeluid(services_.paths, QStringLiteral("hallelujah.wav"));
    GeluidSorry = media::LaadGeluid(services_.paths, QStringLiteral("sorry.wav"));

    imgGalgje->show();
    const std::array<std::pair<ui::Image*, const char*>, 18> prenten{{
        {imgGalgje, "Galgje8.jpg"},
        {imgLetters, "Galgje7.gif"},
        {imgGalg[0], "galg0.gif"},
        {imgGalg[1], "galg1.gif"},
        {imgGalg[2], "galg2.gif"},
        {imgGalg[3], "galg3.gif"},
        {imgGalg[4], "galg4.gif"},
        {imgGalg[5], "galg5.gif"},
        {imgGalg[6], "galg6.gif"},
        {imgGalg[7], "galg7.gif"},
        {imgGalg[8], "galg8.gif"},
        {imgGeest, "geest.gif"},
        {imgBloemen1, "bloemen2.gif"},
        {imgBloemen2, "bloemen2.gif"},
        {imgBloemen3, "bloemen3.gif"},
        {imgSchedel, "schedel.gif"},
        {imgSchedel2, "schedel2.gif"},
        {nullptr, nullptr},
    }};
    // The null pair ends the table and is skipped. A picture that fails to load is noted once by
    // name: imgBloemen1 and imgBloemen2 share "bloemen2.gif", which is listed a single time.
    for (const auto& [image, naam] : prenten) {
        if (!image) continue;
        const QString bestand = QString::fromLatin1(naam);
        if (!image->loadPicture(media::beeldPath(services_.paths, bestand)) &&
            !ontbrekendePrenten_.contains(bestand)) {
            ontbrekendePrenten_ << bestand;
        }
    }
    // Must follow the loading, since each stage's size comes from its picture; stages 2 to 7 are
    // resized.
    for (int i = 2; i <= 7; ++i) ZetStadium(i);

    VerbergPrenten();
    for (QWidget* w : spreekwoordLabels()) w->hide();
    VerbergLetters();
    LaadVuur();
}

// A stage at its own size, from its place on the gallows.
void frmRaadwoord5::ZetStadium(int index) {
    // Keeps the stage's left and top and sets its size from the picture's pixels times
    // kTwipsPerBeeldPixel, rounded: a 200-pixel-wide picture gets the twips of 100 screen pixels.
    ui::Image* stadium = imgGalg[index];
    const QSize pixels = stadium->picture().size();
    const QRect plaats = ui::twips(stadium);
    ui::setTwips(stadium, plaats.left(), plaats.top(),
                 int(std::lround(pixels.width() * kTwipsPerBeeldPixel)),
                 int(std::lround(pixels.height() * kTwipsPerBeeldPixel)));
}

// Hides every picture of a round and the chance counter, but neither the proverb labels nor the
// letter buttons.
void frmRaadwoord5::VerbergPrenten() {
    fraVuur->hide();
    imgLetters->hide();
    imgGeest->hide();
    for (ui::Image* galg : imgGalg) galg->hide();
    for (ui::Image* prent : {imgBloemen1, imgBloemen2, imgBloemen3, imgSchedel, imgSchedel2})
        prent->hide();
    lblKansen->hide();
    for (ui::Label* x : lblX) x->hide();
}

QList<QWidget*> frmRaadwoord5::spreekwoordLabels() const {
    return {lblResultaat, lblWoord, lblScore, lblScore2, lblScore3};
}

void frmRaadwoord5::VerbergLetters() {
    for (ui::CommandButton* knop : cmdLetter) {
        knop->setEnabled(false);
        knop->hide();
    }
}

void frmRaadwoord5::mnuGemakkelijk_Click() {
    KiesNiveau(QStringLiteral("1"));
}

void frmRaadwoord5::mnuMoeilijk_Click() {
    KiesNiveau(QStringLiteral("2"));
}

void frmRaadwoord5::KiesNiveau(const QString& niveau) {
    // Only from the menu, and only between rounds.
    if (!mnuNiveau->isEnabled()) return;
    // Missing pictures block every round; the message also turns the level menu off.
    if (!ontbrekendePrenten_.isEmpty()) {
        MeldOntbrekendePrenten();
        return;
    }
    txtNiveau = niveau;
    // Off before the round starts; a list that cannot be played turns it back on.
    mnuNiveau->setEnabled(false);
    StartSpel();
}

void frmRaadwoord5::StartSpel() {
    imgGalgje->hide();
    lblMenu->hide();
    tmrMenu->setEnabled(false);
    tmrAnimGif->setEnabled(false);
    NieuwSpreekwoord();
}

// The list is read first, so a failed read leaves the opening view rather than a half-built round.
// Wrong letters, chances and the flash are reset, but lblScore is not, so the score carries over
// rounds.
bool frmRaadwoord5::NieuwSpreekwoord() {
    if (!LeesSpreekwoorden()) return false;
    VerbergPrenten();
    ToonSpel();
    games::showAllLetters(cmdLetter);
    Fouten = 0;
    lblKansen->setCaption(QString::number(kKansen));
    FlitsTeller = 0;
    FlitsKleur = false;

    services_.random.seedFromClock();
    games::newRound(services_);
    // LeesSpreekwoorden returned true only for a non-empty list, so there is at least one proverb
    // to pick.
    Spreekwoord = Spreekwoorden.at(services_.random.pick(int(Spreekwoorden.size())));
    lblWoord->setCaption(maakMasker(Spreekwoord));
    // lblResultaat returns to x 360, keeping its top.
    ui::moveTwips(lblResultaat, 360, ui::twips(lblResultaat).top());
    lblResultaat->setCaption(kZoekTekst);
    // Red until the first letter; cmdLetter_Click turns it dark blue.
    lblWoord->setForeColor(kRood);
    // A long proverb would run under the board before the first letter too.
    PasBordAan();
    LaadVuur();
    return true;
}

void frmRaadwoord5::ToonSpel() {
    // Of the stages only imgGalg[0] and imgGalg[8] show at the start; ToonGalg adds 1 to 7, one
    // per wrong letter. The board gets its full kBordHoog height back, undoing any shortening by
    // PasBordAan.
    imgGalg[0]->show();
    imgGalg[8]->show();
    imgLetters->show();
    ui::setTwips(imgLetters, 4680, 240, 7185, kBordHoog);
    for (QWidget* w : spreekwoordLabels()) w->show();
    lblKansen->show();
    lblScore3->setCaption(QStringLiteral("punten"));
}

// Reads the level's list afresh; a shorter list (a teacher's own) plays what it holds, and a
// proverb without a letter to find is passed over. A list that cannot be read, or holds no
// proverb to play, is reported by name; no round starts, the player is back at the opening view
// and may choose again once the list is mended.
bool frmRaadwoord5::LeesSpreekwoorden() {
    const QString pad = lijsten_.pad(lijstNaam(txtNiveau));
    const games::GelezenBestand lijst = games::leesLijstBestand(pad);
    Spreekwoorden = lijst.bytes ? leesSpreekwoorden(*lijst.bytes) : QStringList();
    // A proverb with no letter to find, such as "123 !", would be won before any letter, so it is
    // dropped.
    Spreekwoorden.removeIf(
        [](const QString& s) { return std::none_of(s.begin(), s.end(), isTeRaden); });
    if (!Spreekwoorden.isEmpty()) return true;

    ToonOpening();
    mnuNiveau->setEnabled(true);
    // Data that was read but left nothing playable is reported as empty; otherwise the read error
    // is passed on.
    games::meldLijst(services_.dialogs, lijst.bytes ? games::LijstFout::Leeg : lijst.fout, pad);
    return false;
}

// Back to the opening picture with its blinking prompt, as when the screen was opened.
void frmRaadwoord5::ToonOpening() {
    VerbergPrenten();
    VerbergLetters();
    tmrFlash->setEnabled(false);
    tmrAnimGif->setEnabled(false);
    for (QWidget* w : spreekwoordLabels()) w->hide();
    imgGalgje->show();
    lblMenu->show();
    tmrMenu->setEnabled(true);
}

void frmRaadwoord5::MeldOntbrekendePrenten() {
    QStringList namen;
    for (const QString& naam : ontbrekendePrenten_) namen << "'Beeld/" + naam + "'";
    // One missing name takes the singular message; more are joined with commas in the plural one.
    const QString tekst = namen.size() == 1
                              ? QStringLiteral(
                                    "De prent %1 ontbreekt of kan niet gelezen worden. "
                                    "Zonder deze prent kan het spel niet beginnen.")
                                    .arg(namen.first())
                              : QStringLiteral(
                                    "De prenten %1 ontbreken of kunnen niet gelezen worden. "
                                    "Zonder deze prenten kan het spel niet beginnen.")
                                    .arg(namen.join(QStringLiteral(", ")));
    // Said once; then only "Afsluiten" is left.
    mnuNiveau->setEnabled(false);
    services_.dialogs.msgBox(tekst, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation);
}

void frmRaadwoord5::cmdLetter_Click(int index) {
    ui::CommandButton* knop = cmdLetter.at(index);
    // Ignores a disabled button and any caption that is not one character, so a letter plays once
    // per round and Letter.at(0) always exists.
    if (!knop->isEnabled() || knop->text().size() != 1) return;
    knop->setEnabled(false);
    knop->hide();
    lblWoord->setForeColor(kDonkerblauw);
    Letter = knop->text();
    ControleerLetter();
}

bool frmRaadwoord5::Form_KeyPress(int keyAscii) {
    return games::playTypedLetter(cmdLetter, keyAscii, keyIsAutoRepeat());
}

void frmRaadwoord5::ControleerLetter() {
    // The mask is taken from the label and written back after the turn; the score likewise comes
    // from lblScore through score().
    QString masker = lblWoord->caption();
    const Beurt beurt = speelLetter(Spreekwoord, masker, Letter.at(0), score(), Fouten);
    Fouten = beurt.fouten;
    lblScore->setCaption(QString::number(beurt.score));
    lblWoord->setCaption(masker);
    // Runs after the new caption is set, since it measures lblWoord.
    PasBordAan();
    ToonScore();

    switch (beurt.uitkomst) {
        case Beurt::Uitkomst::Gevonden:
            Gevonden();
            break;
        case Beurt::Uitkomst::Fout:
            ToonGalg();
            break;
        case Beurt::Uitkomst::Verloren:
            // The seventh stage and its cross appear before Verloren shows its message.
            ToonGalg();
            Verloren();
            break;
        case Beurt::Uitkomst::Goed:
            break;
    }
}

void frmRaadwoord5::PasBordAan() {
    // Only shortens the board; ToonSpel gives it its full height at the next round.
    if (ui::widthTwips(lblWoord) > kWoordBreed)
        ui::setTwips(imgLetters, 4680, 240, 7185, kBordBoven);
}

void frmRaadwoord5::ToonScore() {
    const QRect plaats = ui::twips(lblScore);
    // lblScore3 sits 200 twips right of lblScore's right edge: a left of 1000 and a width of 300
    // put it at 1500.
    ui::moveTwips(lblScore3, plaats.left() + ui::widthTwips(lblScore) + 200,
                  ui::twips(lblScore3).top());
    lblScore3->setCaption(puntenWoord(score()));
}

int frmRaadwoord5::score() const {
    // QString::toInt gives 0 for a caption that is not a number.
    return lblScore->caption().toInt();
}

void frmRaadwoord5::Gevonden() {
    VerbergLetters();
    ui::setTwips(imgLetters, 4680, 240, 7185, kBordEinde);
    imgGeest->show();
    ToonVersiering();
    lblResultaat->setCaption(kProficiat);
    games::playRoundEnd(services_, this, GeluidHallelujah, Spreekwoord);
    tmrFlash->setEnabled(true);
    // The first flash step runs at once instead of after one interval.
    tmrFlash_Timer();
}

void frmRaadwoord5::ToonVersiering() {
    for (ui::Image* prent : {imgBloemen1, imgBloemen2, imgBloemen3, imgSchedel, imgSchedel2})
        prent->show();
}

void frmRaadwoord5::ToonGalg() {
    // Only 1 to kKansen index a stage: the third wrong letter shows imgGalg[3] and lblX[2], and
    // lblKansen drops by one from 7.
    if (Fouten < 1 || Fouten > kKansen) return;
    imgGalg[Fouten]->show();
    lblX[Fouten - 1]->show();
    lblKansen->setCaption(QString::number(lblKansen->caption().toInt() - 1));
}

void frmRaadwoord5::Verloren() {
    VerbergLetters();
    ToonVersiering();
    ui::setTwips(imgLetters, 4680, 240, 7185, kBordEinde);
    imgGeest->show();
    games::playRoundEnd(services_, this, GeluidSorry, Spreekwoord);
    services_.dialogs.msgBox(QStringLiteral("Het spreekwoord dat we zochten, was : \r\n\r\n' ") +
                                 Spreekwoord + QStringLiteral(" '"),
                             ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, kOepsTitel);
    lblResultaat->setCaption(kKiesTekst);
    lblWoord->hide();
    // StartVuur also turns the level menu back on.
    StartVuur();
}

void frmRaadwoord5::tmrMenu_Timer() {
    games::blink(lblMenu, kGeel, kRoze);
}

void frmRaadwoord5::tmrFlash_Timer() {
    lblResultaat->show();
    lblResultaat->setForeColor(FlitsKleur ? kRood : kBlauw);
    FlitsKleur = !FlitsKleur;
    // Eight ticks (kFlitsStappen), the first called from Gevonden, alternate blue and red; the
    // eighth leaves the choice text in red, hides the proverb and turns the level menu back on.
    if (++FlitsTeller < kFlitsStappen) return;
    lblResultaat->setCaption(kKiesTekst);
    lblResultaat->setForeColor(kRood);
    lblWoord->hide();
    tmrFlash->setEnabled(false);
    mnuNiveau->setEnabled(true);
}

// Loads the fire afresh with its timer stopped (the load lets events run) and its frames 1 and
// up hidden. A fire that failed once is not tried again, so its message comes only once.
bool frmRaadwoord5::LaadVuur() {
    tmrAnimGif->setEnabled(false);
    bool geladen = false;
    if (!vuurOntbreekt_) {
        geladen = media::LaadAnimGif(media::beeld2Path(services_.paths, QStringLiteral("vuur.gif")),
                                     imgAnimGif, services_.dialogs);
        // A failed load sets vuurOntbreekt_, so later rounds skip loading.
        vuurOntbreekt_ = !geladen;
    }
    // The timer takes the first frame's delay, and only after a successful load.
    if (geladen) tmrAnimGif->setInterval(media::frameDelayMs(imgAnimGif[0]));
    FrameNr = 0;
    // Frame 0 stays as it is; frames 1 and up are hidden.
    imgAnimGif.forEach([](int index, ui::Image* frame) {
        if (index > 0) frame->hide();
    });
    return geladen;
}

void frmRaadwoord5::StartVuur() {
    const bool geladen = LaadVuur();
    // The timer starts only for a loaded fire, but the frames and fraVuur are shown either way.
    if (geladen) tmrAnimGif->setEnabled(true);
    FrameNr = 0;
    imgAnimGif.forEach([](int index, ui::Image* frame) {
        if (index > 0) frame->show();
    });
    fraVuur->show();
    mnuNiveau->setEnabled(true);
}

void frmRaadwoord5::tmrAnimGif_Timer() {
    media::tmrAnimGif_Timer(imgAnimGif, FrameNr, *tmrAnimGif);
}

void frmRaadwoord5::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord5::mnuSluiten_Click() {
    // The main menu is shown before this screen unloads.
    services_.menu.showMenu();
    unload();
}

}  // namespace game5
