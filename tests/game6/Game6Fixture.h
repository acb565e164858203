#pragma once

#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "GameFixture.h"
#include "games/common/ScoreTable.h"
#include "games/game6/Scorebord.h"
#include "games/game6/Woordenlijst.h"
#include "games/game6/frmRaadwoord6.h"
#include "tests/animgif/TinyGif.h"

namespace game6test {

// The first items of the 6-letter list; the rest is filler up to the list's count. The game
// passes over "ab cde" and "t-shir", so "appels" is word 3 (counting from 0).
inline const QStringList kZes{"banaan", "kermis", "Tomaat", "ab cde", "t-shir", "appels"};
inline const QStringList kTien{"verjaardag", "schoolbord"};

using fakes::wordList;

// The draw that picks item `item` (counting from 0) of a list of `count`.
inline double drawFor(int item, int count) {
    return (item + 0.5) / count;
}

inline const QByteArray kFanfare("FANFARE-geluid");
inline const QByteArray kManwah("MANWAH-geluid");

inline const QString kPrima = QStringLiteral("  PRIMA.  JE HAALDE EEN HOGE SCORE.");
inline const QString kSorry = QStringLiteral("SORRY. JE SCORE WAS ONVOLDOENDE.");
inline const QString kGevonden = QStringLiteral("  PRIMA.  JE HEBT HET WOORD GEVONDEN.");
inline const QString kResultaat = QStringLiteral("  JE HAALDE EEN PRIMA RESULTAAT.");
inline const QString kKiesInMenu =
    QStringLiteral("Kies in het menu voor 'Nieuw woord' of voor 'Afsluiten'");

// The 6- and 10-letter lists and the two sounds in the program folder; boxes are recorded by
// their title.
struct Game6Fixture : fakes::GameFixture<game6::frmRaadwoord6, &game6::frmRaadwoord6::imgLetter> {
    Game6Fixture() : GameFixture(fakes::BoxShown::Title) {
        fx.paths.writeProgramFile("Data/G6woord1.dat", wordList(kZes, 225));
        fx.paths.writeProgramFile("Data/G6woord5.dat", wordList(kTien, 349));
        fx.paths.writeProgramFile("Geluid/fanfare.wav", kFanfare);
        fx.paths.writeProgramFile("Geluid/manwah.wav", kManwah);
        // Ghosts of one colour, so that no change between frames is a flash the player slows.
        fx.paths.writeProgramFile(
            "Beeld2/spoken.gif",
            tinygif::build({{.delayCs = 10}, {.delayCs = 20}, {.delayCs = 30}}));
        fx.paths.writePictures({"Galgje5.jpg", "Galgje1.gif", "Galgje4.gif", "Galgje4b.gif",
                                "galg3d01.gif", "galg3d02.gif", "galg3d03.gif", "galg3d04.gif",
                                "galg3d05.gif", "scores.gif"});
        fx.menu.name = QStringLiteral("Nina");
    }
    ~Game6Fixture() {
        if (screen) delete screen->scorebord();
    }

    // Chooses a length (level 1 = 6 letters) with the word drawn from the fixture's list.
    void kies(int niveau, int item) {
        const int count = game6::niveaus()[niveau - 1].aantal;
        fx.random.draws.push_back(drawFor(item, count));
        screen->mnuNiveau[niveau - 1]->trigger();
    }
    // The next word of a series (after Ja) is drawn with this item.
    void volgende(int niveau, int item) {
        fx.random.draws.push_back(drawFor(item, game6::niveaus()[niveau - 1].aantal));
    }

    void answer(std::initializer_list<int> answers) {
        fx.dialogs.answers.insert(fx.dialogs.answers.end(), answers.begin(), answers.end());
    }

    bool nieuwWoordZichtbaar() const { return screen->mnuNieuw->menuAction()->isVisible(); }
    bool nieuwWoordAan() const { return screen->mnuNieuw->menuAction()->isEnabled(); }
    int zichtbareLetters() const {
        int n = 0;
        for (auto* l : screen->imgLetter) n += (l->isVisible() && l->isEnabled()) ? 1 : 0;
        return n;
    }
    int zichtbareGalg() const {
        int n = 0;
        for (auto* g : screen->imgGalg) n += g->isVisible() ? 1 : 0;
        return n;
    }

    QString scoPath() const { return fx.paths.currentDirectory() + "/Raadwoord6.sco"; }
    void writeSco(const QList<games::ScoreRecord>& records) const {
        fx.paths.writeCurrentFile("Raadwoord6.sco",
                                  games::printScoreRecords(records, game6::kScoreIndeling));
    }
    QList<games::ScoreRecord> readSco() const {
        return games::loadScoreFile(scoPath(), game6::kScoreIndeling).records;
    }
};

inline QList<games::ScoreRecord> lageScores() {
    QList<games::ScoreRecord> records;
    for (int i = 0; i < 5; ++i)
        records << games::ScoreRecord{QStringLiteral("Raadwoord"), {1, 6, double(10 - 2 * i)}};
    return records;
}

}  // namespace game6test
