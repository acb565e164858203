/*
 * Runs game 2's screen, which plays one word per screen. Choosing a level stores its number in
 * txtNiveau and starts StartRonde. That draws a category, shows its hint, draws any standing
 * gallows stages and picks a word from the list. Letter_Click hides the chosen label and passes
 * its letter to ControleerLetter. ronde_ judges it there, and the screen updates the mask, the
 * counts and the gallows, or ends the round. mnuNieuw_Click replaces the whole screen with a fresh
 * one, while Timer3 keeps moving the train back and forth.
 */
#include "games/game2/frmRaadwoord2.h"

#include <limits>

#include "games/common/BestandMelding.h"
#include "games/common/Blink.h"
#include "games/common/SoundEffect.h"
#include "games/common/TypedLetter.h"
#include "lists/PlayableWord.h"
#include "lists/WordList.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"
#include "media/TextFile.h"

namespace game2 {
namespace {

const QString kKiesNiveau = QStringLiteral("Maak je keuze bij 'Nieuw woord' in het menu.");
const QString kKiesVerder = QStringLiteral("Kies 'Opnieuw beginnen' of 'Afsluiten' in het menu.");

}  // namespace

frmRaadwoord2::frmRaadwoord2(const games::Services& services)
    : ui::Screen(QStringLiteral("   RAADWOORD  2"), QColor(0xFF, 0xE0, 0xC0)), services_(services) {
    setDesignSize(12045, 8415);
    maakMenu();
    maakSpeelveld();
    maakGalg();
    maakTrein();
    maakOpening();
    // Form_Load comes last because it clears the holder text boxes made here.
    maakHouders();
    Form_Load();
}

void frmRaadwoord2::Form_Load() {
    Timer1->setEnabled(true);
    Timer3->setEnabled(true);
    // The train starts out moving right.
    NaarRechts = true;
    picTrein->show();
    ToonBeginScherm();
    mnuNiveau->setEnabled(true);
    mnuNieuw->setEnabled(false);
    for (QAction* item : mnuNiveaus) item->setChecked(false);
    // These boxes hold the level number, the chosen list file and the word. Clearing them makes
    // kansen() give 0 until a level is picked.
    for (ui::TextBox* houder : {txtNiveau, txtWoordKiezen, txtTest}) houder->clear();
    // Seeded once per screen; both the category draw and the word draw take from this generator.
    services_.random.seedFromClock();
    GeluidToon = media::LaadGeluid(services_.paths, QStringLiteral("toon.wav"));
    GeluidUhoh = media::LaadGeluid(services_.paths, QStringLiteral("uhoh.wav"));
}

void frmRaadwoord2::ToonBeginScherm() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{fraSpel, fraWoord, fraInfo, fraGebruikt, fraLetters})
        w->hide();
    games::showAllLetterLabels(Letters);
    for (const auto& stadium : galgStadia)
        for (QWidget* deel : stadium) deel->hide();
    for (ui::Label* label : {lblCategorie1, lblCategorie2}) {
        label->hide();
        label->setCaption(QString());
    }
    // Back to the top spot, since the end of a round moves lblMenu down to 6960.
    ui::moveTwips(lblMenu, 240, 720);
    lblMenu->setCaption(kKiesNiveau);
    lblMenu->show();

    const auto beeld = [this](const QString& naam) {
        return media::beeldPath(services_.paths, naam);
    };
    imgGalgje->loadPicture(beeld(QStringLiteral("Galgje2.jpg")));
    imgGalgje2->loadPicture(beeld(QStringLiteral("Galgje9.jpg")));
    // Read once, shown six times.
    const QImage planten = ui::readPicture(beeld(QStringLiteral("planten.gif")));
    // Slots 0 to 5 share the plants picture, and slot 6 takes the flowers.
    for (int i = 0; i < 6; ++i) imgPlant[i]->setPicture(planten);
    imgPlant[6]->loadPicture(beeld(QStringLiteral("bloemen.gif")));
    imgGalgje->show();
}

int frmRaadwoord2::kansen() const {
    const int niveau = txtNiveau->text().toInt();
    // An empty or out-of-range txtNiveau, as before any choice, gives 0.
    if (niveau < 1 || niveau > kAantalNiveaus) return 0;
    return niveaus()[niveau - 1].kansen;
}

void frmRaadwoord2::mnuNiveau_Click(int niveau) {
    // After the first choice the level menu is disabled, so any later choice on this screen is
    // ignored.
    if (niveau < 1 || niveau > kAantalNiveaus || !mnuNiveau->isEnabled()) return;
    for (int i = 0; i < kAantalNiveaus; ++i) mnuNiveaus[i]->setChecked(i == niveau - 1);
    txtNiveau->setText(QString::number(niveau));
    // One word per screen.
    mnuNiveau->setEnabled(false);
    StartRonde();
}

void frmRaadwoord2::StartRonde() {
    mnuNieuw->setEnabled(true);
    lblMenu->setCaption(QString());
    lblMenu->hide();
    Timer1->setEnabled(false);
    imgGalgje->hide();

    for (QWidget* w : std::initializer_list<QWidget*>{fraWoord, fraInfo, fraGebruikt, fraLetters})
        w->show();
    lblAantalBeurten->setCaption(QStringLiteral("0"));
    lblVerkeerd->setCaption(QStringLiteral("0"));

    // txtNiveau was set by mnuNiveau_Click just before, so the index is 0 to 3.
    const Niveau& niveau = niveaus()[txtNiveau->text().toInt() - 1];
    const auto& set = categorieen(niveau.setB);
    // k runs from 1 to the set's size. For example, r = 0.3 with set A's 8 gives Int(2.4 + 1) = 3,
    // which is set[2].
    const int k = trekCategorie(services_.random.draw(), static_cast<int>(set.size()));
    const Categorie& categorie = set[k - 1];
    txtWoordKiezen->setText(QStringLiteral("\\") + categorie.bestand);
    // The list path may point to an own list in place of the data file; ToonTip compares the two.
    const QString pad = lijsten_.pad(categorie.bestand);
    ToonTip(categorie, pad);

    for (int stadium = 1; stadium <= niveau.rondeRegels().staandeStadia; ++stadium)
        ToonStadium(stadium);

    lblWoord->setCaption(QString());
    // On failure the mask shows the empty round that KiesWoord set up before giving up.
    const bool woordGekozen = KiesWoord(niveau, pad);
    lblWoord->setCaption(ronde_.masker());
    lblGekozen->setCaption(QString());
    // The word is kept in txtTest, and ToonEinde reads it back for the reveal.
    txtTest->setText(ronde_.woord());

    imgGalgje2->show();
    for (ui::Image* plant : imgPlant) plant->show();

    if (!woordGekozen) {
        // Nothing to guess: the round ends before it begins, and the menu shows the ways on.
        VerbergLetters();
        lblCategorie1->hide();
        lblCategorie2->hide();
        ui::moveTwips(lblMenu, 240, 6960);
        lblMenu->setCaption(kKiesVerder);
        lblMenu->show();
        Timer1->setEnabled(true);
    }
}

// The category's name is the hint. A parent's or teacher's own list in its place may hold any
// words at all: its hint says only where the word comes from, so a category it is not never
// misleads the player.
void frmRaadwoord2::ToonTip(const Categorie& categorie, const QString& pad) {
    // Any path other than the data folder's copy counts as an own list.
    const bool eigen = pad != media::dataPath(services_.paths, categorie.bestand);
    lblCategorie1->setCaption(eigen ? QStringLiteral("Het woord dat je zoekt komt uit")
                                    : QStringLiteral("Het woord dat je zoekt behoort tot de "
                                                     "categorie :"));
    lblCategorie2->setCaption(eigen ? QStringLiteral("een eigen woordenlijst") : categorie.naam);
    lblCategorie1->show();
    lblCategorie2->show();
}

// The draw is among the words the letter labels can find; any other line of the list is passed
// over.
bool frmRaadwoord2::KiesWoord(const Niveau& niveau, const QString& pad) {
    // The round is reset first, so an empty list leaves no word from an earlier round behind.
    ronde_ = games::Ronde(niveau.rondeRegels());
    const lists::WordList lijst =
        lists::readWordList(pad, std::numeric_limits<int>::max(), [](const QString& item) {
            return lists::playableLowerWord(item, 1, std::numeric_limits<int>::max());
        });
    AantalWoorden = int(lijst.words.size());
    if (AantalWoorden == 0) {
        // A read error is classed by reading the file again; a file that was read but held no
        // playable word is Leeg.
        games::meldLijst(services_.dialogs,
                         lijst.errorNumber != 0 ? games::leesFout(pad, media::kLargestTextFile)
                                                : games::LijstFout::Leeg,
                         pad);
        return false;
    }
    games::newRound(services_);
    // The word is picked evenly from the filtered words, by an index below AantalWoorden.
    ronde_.begin(lijst.words.at(services_.random.pick(AantalWoorden)));
    return true;
}

void frmRaadwoord2::Letter_Click(int index) {
    if (index < 0 || index >= games::kLetterCount) return;
    ui::Label* label = Letters[index];
    // A hidden label is a letter already used, and no letter counts outside a running round.
    if (label->isHidden() || !ronde_.bezig()) return;
    label->hide();
    Letter = label->caption();
    ControleerLetter();
}

bool frmRaadwoord2::Form_KeyPress(int keyAscii) {
    return games::playTypedLetter(Letters, keyAscii, keyIsAutoRepeat());
}

void frmRaadwoord2::ControleerLetter() {
    // Only single-character captions are judged; anything else is dropped before the count.
    if (Letter.size() != 1) return;
    const QString gebruikt = lblGekozen->caption();
    using Uitkomst = games::Ronde::Uitkomst;
    const Uitkomst uitkomst = ronde_.controleer(games::Ronde::letterIndex(Letter.at(0).unicode()));
    if (uitkomst == Uitkomst::Genegeerd) return;
    lblWoord->setCaption(ronde_.masker());

    // A win does not return, so the turn count and the used letters below still update.
    if (uitkomst == Uitkomst::Gewonnen) {
        games::playRoundEnd(services_, this, GeluidToon, ronde_.woord());
        services_.dialogs.msgBox(QStringLiteral("Proficiat ! Je hebt het woord geraden !"));
        lblCategorie1->setCaption(QStringLiteral("Prima ! Het woord was inderdaad "));
        VerbergLetters();
        ToonEinde();
    }

    // A loss also draws its stage first, so the last stage is on screen before the message.
    if (uitkomst == Uitkomst::Fout || uitkomst == Uitkomst::Verloren) {
        fraSpel->show();
        lblVerkeerd->setCaption(QString::number(ronde_.fouten()));
        ToonStadium(ronde_.stadium());
    }

    if (uitkomst == Uitkomst::Verloren) {
        games::playRoundEnd(services_, this, GeluidUhoh, ronde_.woord());
        services_.dialogs.msgBox(
            QStringLiteral("Helaas ! Je hebt het juiste woord niet gevonden !"));
        lblCategorie1->setCaption(QStringLiteral("Het woord dat je zocht was "));
        VerbergLetters();
        ToonEinde();
    }

    // The turn count lives in the label text: it is read back, raised by 1 and written again for
    // every judged letter, right or wrong.
    lblAantalBeurten->setCaption(QString::number(lblAantalBeurten->caption().toInt() + 1));
    lblGekozen->setCaption(gebruikt + QLatin1Char(' ') + Letter);
}

void frmRaadwoord2::ToonStadium(int stadium) {
    // Stages 1 to kStadia. With the gallows standing, the first wrong letter is stage 7.
    if (stadium < 1 || stadium > kStadia) return;
    // The head takes the noose's place.
    if (stadium == 7) Galg6b->hide();
    for (QWidget* deel : galgStadia[stadium - 1]) deel->show();
}

void frmRaadwoord2::ToonEinde() {
    lblGekozen->hide();
    lblCategorie1->show();
    lblCategorie2->show();
    // The reveal comes from txtTest, which StartRonde filled.
    lblCategorie2->setCaption(txtTest->text());
    ui::moveTwips(lblMenu, 240, 6960);
    lblMenu->setCaption(kKiesVerder);
    lblMenu->show();
    Timer1->setEnabled(true);
}

void frmRaadwoord2::VerbergLetters() {
    games::hideAllLetterLabels(Letters);
}

void frmRaadwoord2::HerstelLetterKleur() {
    games::resetLetterColours(Letters, QColor(0x00, 0x00, 0x80));
}

void frmRaadwoord2::Form_MouseMove() {
    // Any mouse move over the screen restores every letter to dark blue.
    HerstelLetterKleur();
}

void frmRaadwoord2::Timer1_Timer() {
    games::blink(lblMenu);
}

void frmRaadwoord2::Timer3_Timer() {
    // From the first tick on, the interval is kTreinInterval, whatever Timer3 was created with.
    Timer3->setInterval(kTreinInterval);
    // Image2[0] is the moving train; Image2[1] and Image2[2] are the two frames it alternates
    // between.
    ui::Image* trein = Image2[0];
    trein->show();
    // Copies of one picture share its key, so this asks which frame is shown.
    const bool eersteBeeld = trein->picture().cacheKey() == Image2[1]->picture().cacheKey();
    trein->setPicture(eersteBeeld ? Image2[2]->picture() : Image2[1]->picture());

    const QRect plaats = ui::twips(trein);
    // Each tick moves the train kTreinStap twips. Past kTreinRechtsGrens it turns left and loads
    // frames 1 to 3; below 0 it turns right and loads frames 4 to 6.
    const int links = plaats.x() + (NaarRechts ? kTreinStap : -kTreinStap);
    ui::moveTwips(trein, links, plaats.y());
    if (links > kTreinRechtsGrens) {
        NaarRechts = false;
        LaadTreinBeelden(1);
    }
    if (links < 0) {
        NaarRechts = true;
        LaadTreinBeelden(4);
    }
}

// "trein<eerste>b.gif" and the two after it into Image2(1) to Image2(3).
void frmRaadwoord2::LaadTreinBeelden(int eerste) {
    // For example, eerste 4 loads trein4b, trein5b and trein6b into Image2[1] to Image2[3].
    for (int i = 0; i < 3; ++i)
        Image2[i + 1]->loadPicture(
            media::beeldPath(services_.paths, QStringLiteral("trein%1b.gif").arg(eerste + i)));
}

void frmRaadwoord2::mnuNieuw_Click() {
    // A new word means a new screen with the same services, starting again at the level choice.
    unload();
    auto* nieuw = new frmRaadwoord2(services_);
    nieuw->showScreen();
}

void frmRaadwoord2::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord2::mnuSluiten_Click() {
    // The main menu is shown before this screen unloads.
    services_.menu.showMenu();
    unload();
}

}  // namespace game2
