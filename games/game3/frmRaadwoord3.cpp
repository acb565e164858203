/*
 * Runs game 3's screen: an opening view with a blinking prompt, then a field where a word from
 * G3woord1.dat is guessed by clicking pictured keys or typing. Typed letters pass through toetsen_
 * into ToetsGetypt and, like clicks, reach lblLetter_Click, which has ronde_ check the letter and
 * then redraws the boxes, the chances and the figure. A win or loss goes through EindeRonde, which
 * hides the keys and starts Timer2 blinking the result, then plays the ending sound. txtTimer
 * steers both timers: "1" blinks the prompt or a win, "2" a loss. The constructor builds every
 * control before Form_Load fills them.
 */
#include "games/game3/frmRaadwoord3.h"

#include <QDir>

#include "games/common/BestandMelding.h"
#include "games/common/Blink.h"
#include "games/common/SoundEffect.h"
#include "games/game3/Figuur3.h"
#include "games/game3/Toetsenbord.h"
#include "lists/WordList.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"
#include "media/TextFile.h"
#include "ui/Palette.h"

namespace game3 {
namespace {

using namespace ui::palet;

const QString kTekstBallon = QStringLiteral(":/game3/tekst.png");

const QColor kMenuGroen(0x00, 0xFF, 0x00);
const QColor kGewonnen(0x00, 0x00, 0xC0);
const QColor kGewonnenLicht(0x80, 0x80, 0xFF);
const QColor kVerloren(0xFF, 0x00, 0x00);

// ASCII letters only; for anything else Form_KeyPress returns false and leaves the key alone.
bool isLetter(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

}  // namespace

// Pictures and sounds load in Form_Load, so it comes last, after every control it touches exists;
// toetsen_ hands each typed letter on to ToetsGetypt.
frmRaadwoord3::frmRaadwoord3(const games::Services& services)
    : ui::Screen(QStringLiteral("   RAADWOORD  3"), QColor(0xFF, 0xE0, 0xC0)),
      services_(services),
      toetsen_([this](int key) { ToetsGetypt(key); }) {
    setDesignSize(12015, 8415);
    maakMenu();
    maakToetsenbord();
    maakWoordvak();
    maakFiguur();
    maakBallon();
    maakOpening();
    Form_Load();
}

// txtTimer "1" with Timer1 on makes the opening prompt blink; the words are read before the field
// is hidden, and the two sounds are loaded here once.
void frmRaadwoord3::Form_Load() {
    imgGalgje->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje6.jpg")));
    imgGalgje->show();
    imgGalgje3->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje2.gif")));
    imgToetsenbord->loadPicture(
        media::beeldPath(services_.paths, QStringLiteral("toetsenbord4.jpg")));
    imgTekst->loadPicture(kTekstBallon);
    lblMenu->setCaption(QStringLiteral("Klik in het menu op 'Starten'."));
    lblMenu->show();
    txtTimer = QStringLiteral("1");
    Timer1->setEnabled(true);
    Timer2->setEnabled(false);
    LeesWoorden();
    VerbergVeld();
    GeluidYahoo = media::LaadGeluid(services_.paths, QStringLiteral("yahoo.wav"));
    GeluidKreet = media::LaadGeluid(services_.paths, QStringLiteral("kreet.wav"));
}

void frmRaadwoord3::LeesWoorden() {
    const QString pad = lijsten_.pad(kWoordenlijst);
    // Each item passes through speelbaarWoord and at most kMaxWoorden are kept; Woorden takes the
    // words even when reading reported an error.
    const lists::WordList lijst = lists::readWordList(pad, kMaxWoorden, speelbaarWoord);
    Woorden = lijst.words;
    // A clean read that kept no word, for example a list of only accented items, is reported as
    // empty.
    if (lijst.errorNumber == 0) {
        if (Woorden.isEmpty()) games::meldLijst(services_.dialogs, games::LijstFout::Leeg, pad);
        return;
    }
    const games::LijstFout fout = games::leesFout(pad, media::kLargestTextFile);
    if (fout != games::LijstFout::Ontbreekt) {
        // A list that is there but too large or unreadable is not called missing.
        games::meldLijst(services_.dialogs, fout, pad);
        return;
    }
    // The path where the program really looks, so a parent knows where to put the list back.
    services_.dialogs.msgBox(QString::number(lijst.errorNumber) +
                                 QStringLiteral("Het bestand G3woord1.dat ontbreekt ! "
                                                "Controleer het in \r\n") +
                                 QDir::toNativeSeparators(pad),
                             ui::MsgButtons::Ok, ui::MsgIcon::Critical);
}

QList<QWidget*> frmRaadwoord3::veld() const {
    return {imgToetsenbord, lblHelp, lblWoord2, lblKansen, lblKansen2, lblKansen3,
            fraWoord,       Lijn1,   Lijn2,     Lijn3,     Lijn4,      Lijn5,
            Lijn6,          Lijn7,   Shape1,    Shape2};
}

// Same order as the figure's parts, so figuurNaFout's count shows a prefix of this list: 1 is the
// head alone, 8 adds both feet.
QList<QWidget*> frmRaadwoord3::lichaam() const {
    return {imgHoofd, lineLichaam, lineLArm, lineRArm, lineLBeen, lineRBeen, lineLVoet, lineRVoet};
}

void frmRaadwoord3::VerbergVeld() {
    games::hideAllLetterLabels(lblLetter);
    for (ui::Label* toets : lblLeeg) toets->hide();
    for (QWidget* w : veld()) w->hide();
    for (QWidget* w : lichaam()) w->hide();
    VerbergBallon();
    lblWoordTonen->hide();
    lblWoordTonen2->hide();
    lblResultaat->hide();
    imgGalgje2->hide();
    // New word stays off until ToonVeld, so no word can be started before Start.
    mnuNieuw->setEnabled(false);
    imgGalgje2->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje6.gif")));
}

void frmRaadwoord3::mnuStart_Click() {
    if (gestart()) return;  // once per visit
    txtStart = QStringLiteral("1");
    mnuStart->setEnabled(false);
    ToonVeld();
    NieuwWoord();
}

void frmRaadwoord3::ToonVeld() {
    mnuNieuw->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(imgGalgje), static_cast<QWidget*>(imgGalgje3),
                       static_cast<QWidget*>(lblMenu), static_cast<QWidget*>(lblWoordTonen),
                       static_cast<QWidget*>(lblWoordTonen2)})
        w->hide();
    for (QWidget* w : veld()) w->show();
    imgTekst->show();
    imgGalgje2->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje6.gif")));
    imgGalgje2->show();
    // Blank keys 1 to 3 show with the field and 4 to 8 stay hidden; ToonToetsen, reached right
    // after through NieuwWoord, shows all eight.
    for (int n = 1; n <= kLegeToetsen; ++n) lblLeeg[n - 1]->setVisible(n <= 3);
}

void frmRaadwoord3::ToonToetsen() {
    // Without a word there is nothing to look for: the keys stay away.
    const bool woordOmTeZoeken = !ronde_.woord().isEmpty();
    for (int i = 0; i < games::kLetterCount; ++i) {
        lblLetter[i]->setCaption(games::letterOf(i).toUpper());
        lblLetter[i]->setVisible(woordOmTeZoeken);
    }
    for (ui::Label* toets : lblLeeg) toets->show();
}

void frmRaadwoord3::NieuwWoord() {
    VerbergBallon();
    lblResultaat->setCaption(QString());
    lblKansen->setCaption(QString::number(kKansen));
    // A fresh word has all its chances, whatever the last word ended with.
    lblKansen3->setCaption(QStringLiteral("kansen over !"));
    for (ui::Label* vakje : lblLetterWoord) vakje->setCaption(QString());
    ZetHoofd(QStringLiteral("smiley1.gif"));
    for (QWidget* deel : lichaam()) deel->hide();
    // The word is drawn before ToonToetsen and ToonWoord, which both read it from ronde_.
    TrekWoord();
    ToonToetsen();
    ToonWoord();
    lblHelp->setCaption(
        ronde_.woord().isEmpty()
            ? QStringLiteral(
                  "Er zijn geen woorden om te zoeken: controleer het bestand G3woord1.dat.")
            : QStringLiteral(
                  "Klik op de toetsen van de afbeelding - of gebruik het 'echte' toetsenbord."));
    Shape2->show();
    // With txtTimer "0" and both timers off, neither the prompt nor the last result keeps
    // blinking.
    txtTimer = QStringLiteral("0");
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    lblWoordTonen->hide();
    lblWoordTonen2->hide();
    imgGalgje2->show();
}

void frmRaadwoord3::TrekWoord() {
    // pick(size) is clamped into 0 .. size - 1; with an empty list the round begins on an empty
    // word, which keeps the keys hidden and makes lblHelp name the file.
    services_.random.seedFromClock();
    const int i = services_.random.pick(static_cast<int>(Woorden.size()));
    games::newRound(services_);
    ronde_.begin(Woorden.isEmpty() ? QString() : Woorden.at(qBound(0, i, int(Woorden.size()) - 1)));
    lblWoordTonen->setCaption(ronde_.woord());
}

// Box k shows character k of the round's mask: "_", a blank or a letter found.
void frmRaadwoord3::ToonWoord() {
    const QString masker = ronde_.masker();
    // Boxes past the mask's end are cleared: a 5-letter word leaves box 5 onward blank.
    for (int k = 0; k < kVakjes; ++k)
        lblLetterWoord[k]->setCaption(k < masker.size() ? QString(masker.at(k)) : QString());
}

void frmRaadwoord3::lblLetter_Click(int index) {
    if (index < 0 || index >= games::kLetterCount) return;
    ui::Label* toets = lblLetter[index];
    // A hidden key was already used or the round has ended, so a letter never counts twice and
    // nothing is checked after a win or loss.
    if (toets->isHidden() || !ronde_.bezig()) return;
    toets->hide();

    using Uitkomst = games::Ronde::Uitkomst;
    const Uitkomst uitkomst = ronde_.controleer(index);
    ToonWoord();
    // Only a wrong letter grows the figure and lowers the shown count; a right one just fills
    // boxes.
    if (uitkomst == Uitkomst::Fout || uitkomst == Uitkomst::Verloren) {
        TekenDeel();
        lblKansen->setCaption(QString::number(ronde_.kansen()));
    }
    // Singular only at exactly one: 1 reads "kans over !", 0 and 2 read "kansen over !".
    lblKansen3->setCaption(ronde_.kansen() == 1 ? QStringLiteral("kans over !")
                                                : QStringLiteral("kansen over !"));
    if (uitkomst == Uitkomst::Gewonnen)
        WoordGevonden();
    else if (uitkomst == Uitkomst::Verloren)
        WoordNietGevonden();
}

void frmRaadwoord3::TekenDeel() {
    // With 7 chances, the first wrong letter leaves 6 and shows the head with smiley3.gif and a
    // sigh; the seventh leaves 0, shows all eight parts and closes the bubble.
    const std::optional<FiguurStand> stand = figuurNaFout(ronde_.kansen());
    if (!stand) return;
    // The head takes the place of the empty noose.
    Shape2->hide();
    const QList<QWidget*> delen = lichaam();
    for (int i = 0; i < stand->delen; ++i) delen.at(i)->show();
    ZetHoofd(stand->gezicht);
    if (stand->zucht)
        ToonBallon(Zuchten().at(services_.random.pick(int(Zuchten().size()))));
    else
        VerbergBallon();
}

void frmRaadwoord3::WoordGevonden() {
    // Seen only when the bubble is up, that is after a wrong letter.
    lblTekst->setCaption(Juichen().at(services_.random.pick(int(Juichen().size()))));
    // "1" makes Timer2 blink the result in the win colours.
    txtTimer = QStringLiteral("1");
    ZetHoofd(QStringLiteral("smiley2.gif"));
    lblResultaat->setCaption(QStringLiteral("gewonnen !"));
    lblResultaat->setForeColor(kGewonnen);
    EindeRonde();
    SpeelEinde(GeluidYahoo);
}

void frmRaadwoord3::WoordNietGevonden() {
    // Any txtTimer other than "1" makes Timer2 use the loss colours.
    txtTimer = QStringLiteral("2");
    ZetHoofd(QStringLiteral("smiley3g.gif"));
    lblResultaat->setCaption(QStringLiteral("verloren !"));
    lblResultaat->setForeColor(kVerloren);
    EindeRonde();
    SpeelEinde(GeluidKreet);
}

// Hiding every key stops further guesses, since lblLetter_Click ignores hidden keys.
void frmRaadwoord3::EindeRonde() {
    Timer2->setEnabled(true);
    games::hideAllLetterLabels(lblLetter);
    for (ui::Label* toets : lblLeeg) toets->hide();
    lblHelp->setCaption(
        QStringLiteral("Klik op de N van je 'echte' toetsenbord voor een nieuw woord."));
    lblResultaat->show();
    lblWoordTonen->show();
    lblWoordTonen2->show();
    imgGalgje2->hide();
}

void frmRaadwoord3::ZetHoofd(const QString& picture) {
    hoofd_ = picture;
    imgHoofd->loadPicture(media::beeldPath(services_.paths, picture));
}

void frmRaadwoord3::ToonBallon(const QString& tekst) {
    lblTekst->setCaption(tekst);
    imgTekst->show();
}

void frmRaadwoord3::VerbergBallon() {
    imgTekst->hide();
    lblTekst->setCaption(QString());
}

void frmRaadwoord3::SpeelEinde(const QByteArray& geluid) {
    games::playRoundEnd(services_, this, geluid, ronde_.woord(), toetsen_);
}

bool frmRaadwoord3::Form_KeyPress(int keyAscii) {
    if (!isLetter(keyAscii)) return false;
    // A key held down counts once: its repeats would start a word and guess in it at once.
    if (!keyIsAutoRepeat()) toetsen_.press(keyAscii);
    return true;
}

void frmRaadwoord3::ToetsGetypt(int keyAscii) {
    // Ignored before Start. When gedaan(), N starts the next word; any other letter falls through
    // to lblLetter_Click, which drops it because every key is hidden.
    if (!gestart() || !isLetter(keyAscii)) return;
    if (gedaan() && (keyAscii == 'N' || keyAscii == 'n')) {
        NieuwWoord();
        return;
    }
    // isLetter has passed, so only lower case is at or above 'a': 'e' becomes 'E', index 4.
    const int hoofdletter = keyAscii >= 'a' ? keyAscii - 'a' + 'A' : keyAscii;
    lblLetter_Click(hoofdletter - 'A');
}

void frmRaadwoord3::mnuNieuw_Click() {
    // A round still under way asks first; only Yes goes on, any other answer keeps the current
    // word.
    if (!gedaan()) {
        const int antwoord = services_.dialogs.msgBox(
            QStringLiteral("Ben je zeker dat je met dit woord wil stoppen\r\n"
                           "en opnieuw te beginnen met een ander woord ?"),
            ui::MsgButtons::YesNo, ui::MsgIcon::Information, QStringLiteral("OPNIEUW BEGINNEN ?"));
        if (antwoord != ui::vbYes) return;
    }
    NieuwWoord();
}

void frmRaadwoord3::Timer1_Timer() {
    // Blinks only while txtTimer is "1"; NieuwWoord turns Timer1 off altogether.
    if (txtTimer == QLatin1String("1")) games::blink(lblMenu, kMenuGroen, kGeel);
}

void frmRaadwoord3::Timer2_Timer() {
    if (txtTimer == QLatin1String("1"))
        games::blink(lblResultaat, kGewonnen, kGewonnenLicht);
    else
        games::blink(lblResultaat, kVerloren, kPaars);
}

void frmRaadwoord3::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord3::mnuSluiten_Click() {
    services_.menu.showMenu();
    unload();
}

}  // namespace game3
