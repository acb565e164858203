// The letters a child clicks, on every game's screen, each one checked: read row by row they come
// in the order the child expects (a to z, or as on the keyboard pictured), each stands where its
// row puts it, inside what holds it and clear of the other keys.
#include <QHash>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "Fakes.h"
#include "games/game1/frmRaadwoord1.h"
#include "games/game2/frmRaadwoord2.h"
#include "games/game3/frmRaadwoord3.h"
#include "games/game4/frmRaadwoord4.h"
#include "games/game5/frmRaadwoord5.h"
#include "games/game6/frmRaadwoord6.h"
#include "games/game7/frmRaadwoord7Niveau.h"
#include "ui/Twips.h"

namespace {

// One row of keys: their names from left to right ("a" to "z"; a digit names a blank key) and
// where the first one stands, in twips within what holds the keys.
struct Rij {
    QString toetsen;
    QPoint eerste;
};

// How a screen lays out its keys.
struct Indeling {
    QList<Rij> rijen;  // from top to bottom
    int stap = 0;      // from one key's left to the next one's in a row
    QSize toets;
    QHash<QChar, QRect> apart;  // keys that stand out of their row's step
};

// The alphabet in rows of `perRij`, the rows `stap` apart across and down.
Indeling alfabet(int perRij, QPoint eerste, QSize stap, QSize toets) {
    Indeling indeling{{}, stap.width(), toets, {}};
    for (int i = 0; i < games::kLetterCount; i += perRij) {
        QString rij;
        for (int k = i; k < std::min(i + perRij, games::kLetterCount); ++k) rij += QChar('a' + k);
        indeling.rijen.append({rij, eerste + QPoint(0, stap.height() * (i / perRij))});
    }
    return indeling;
}

// The keys of an open screen by name, and the screen that holds them.
struct Toetsen {
    std::unique_ptr<ui::Screen> scherm;
    QHash<QChar, QWidget*> opNaam;
};

template <class Scherm, class Reeks>
Toetsen letters(std::unique_ptr<Scherm> scherm, const Reeks& reeks) {
    Toetsen t;
    for (int i = 0; i < games::kLetterCount; ++i) t.opNaam.insert(QChar('a' + i), reeks[i]);
    t.scherm = std::move(scherm);
    return t;
}

template <class Scherm, auto Reeks>
std::function<Toetsen(const games::Services&)> opener() {
    return [](const games::Services& diensten) {
        auto scherm = std::make_unique<Scherm>(diensten);
        const auto& reeks = (*scherm).*Reeks;
        return letters(std::move(scherm), reeks);
    };
}

struct Spel {
    const char* naam;
    std::function<Toetsen(const games::Services&)> open;
    Indeling indeling;
};

const QList<Spel>& spellen() {
    static const QList<Spel> lijst{
        {"game 1", opener<game1::frmRaadwoord1, &game1::frmRaadwoord1::cmdLetter>(),
         alfabet(6, {120, 240}, {1080, 1080}, {885, 915})},
        {"game 2", opener<game2::frmRaadwoord2, &game2::frmRaadwoord2::Letters>(),
         [] {
             Indeling i = alfabet(9, {480, 360}, {480, 480}, {255, 495});
             // The wide "m" a little to the left, the wide "w" in its place.
             i.apart = {{'m', {1800, 840, 375, 495}}, {'w', {2400, 1320, 375, 495}}};
             return i;
         }()},
        {"game 3",
         [](const games::Services& diensten) {
             auto scherm = std::make_unique<game3::frmRaadwoord3>(diensten);
             auto& s = *scherm;
             Toetsen t = letters(std::move(scherm), s.lblLetter);
             for (int n = 1; n <= int(s.lblLeeg.size()); ++n)
                 t.opNaam.insert(QChar('0' + n), s.lblLeeg[n - 1]);
             return t;
         },
         {{{"azertyuiop8", {1440, 5400}},
           {"qsdfghjklm67", {1560, 6000}},
           {"wxcvbn12345", {1800, 6600}}},
          600,
          {495, 495},
          {}}},
        {"game 4", opener<game4::frmRaadwoord4, &game4::frmRaadwoord4::cmdLetter>(),
         alfabet(8, {4200, 2520}, {960, 840}, {735, 735})},
        {"game 5", opener<game5::frmRaadwoord5, &game5::frmRaadwoord5::cmdLetter>(),
         [] {
             Indeling i = alfabet(6, {4800, 360}, {1200, 1200}, {975, 975});
             i.apart = {{'w', {9720, 3960, 975, 975}},
                        {'y', {9720, 5160, 975, 975}},
                        {'z', {10800, 5160, 975, 975}}};
             return i;
         }()},
        {"game 6", opener<game6::frmRaadwoord6, &game6::frmRaadwoord6::imgLetter>(),
         alfabet(7, {5640, 240}, {840, 840}, {795, 795})},
        {"game 7",
         [](const games::Services& diensten) {
             auto scherm = std::make_unique<game7::frmRaadwoord7Niveau>(diensten, 1);
             auto& s = *scherm;
             return letters(std::move(scherm), s.cmdLetter);
         },
         {{{"azertyu", {7800, 3240}},
           {"qsdfgh", {7800, 3840}},
           {"iopjklm", {7800, 4440}},
           {"wxcvbn", {7800, 5040}}},
          600,
          {495, 495},
          {}}},
    };
    return lijst;
}

// The area, in twips, that a key's place is measured in.
QRect binnenkant(const QWidget* houder, const ui::Screen& scherm) {
    return QRect(QPoint(0, 0),
                 houder == scherm.canvas() ? scherm.designSize() : ui::twips(houder).size());
}

// The keys' names read as a child reads: row by row from the top, each row from the left.
QStringList gelezen(const QHash<QChar, QWidget*>& toetsen) {
    QList<QChar> namen = toetsen.keys();
    const auto plaats = [&](QChar naam) { return ui::twips(toetsen.value(naam)); };
    std::sort(namen.begin(), namen.end(), [&](QChar a, QChar b) {
        return std::pair(plaats(a).top(), plaats(a).left()) <
               std::pair(plaats(b).top(), plaats(b).left());
    });
    QStringList rijen;
    int boven = -1;
    for (QChar naam : namen) {
        if (rijen.isEmpty() || plaats(naam).top() != boven) rijen.append(QString());
        boven = plaats(naam).top();
        rijen.last() += naam;
    }
    return rijen;
}

}  // namespace

class LetterKeysTest : public QObject {
    Q_OBJECT
private slots:
    void everyKeyInItsRow_data();
    void everyKeyInItsRow();
};

void LetterKeysTest::everyKeyInItsRow_data() {
    QTest::addColumn<int>("spel");
    for (int i = 0; i < spellen().size(); ++i) QTest::newRow(spellen()[i].naam) << i;
}

void LetterKeysTest::everyKeyInItsRow() {
    QFETCH(int, spel);
    const Indeling& indeling = spellen()[spel].indeling;
    fakes::FakeServices fx;
    const Toetsen t = spellen()[spel].open(fx.services);

    QStringList rijen;
    for (const Rij& rij : indeling.rijen) rijen.append(rij.toetsen);
    QCOMPARE(gelezen(t.opNaam), rijen);

    // Every key where its row puts it, inside what holds it.
    QStringList plaatsen;
    QStringList verwacht;
    const auto beschrijf = [](QChar naam, QRect r) {
        return QStringLiteral("%1 at %2,%3 %4x%5")
            .arg(naam)
            .arg(r.left())
            .arg(r.top())
            .arg(r.width())
            .arg(r.height());
    };
    for (const Rij& rij : indeling.rijen) {
        for (int k = 0; k < rij.toetsen.size(); ++k) {
            const QChar naam = rij.toetsen[k];
            const QWidget* toets = t.opNaam.value(naam);
            plaatsen.append(beschrijf(naam, ui::twips(toets)));
            verwacht.append(beschrijf(
                naam, indeling.apart.value(
                          naam, QRect(rij.eerste + QPoint(indeling.stap * k, 0), indeling.toets))));
            QVERIFY2(binnenkant(toets->parentWidget(), *t.scherm).contains(ui::twips(toets)),
                     qPrintable(beschrijf(naam, ui::twips(toets))));
        }
    }
    QCOMPARE(plaatsen, verwacht);
    // Clear of each other: at most a line of one pixel is shared, where game 2's rows of letters
    // 495 high meet 480 apart.
    for (auto a = t.opNaam.cbegin(); a != t.opNaam.cend(); ++a)
        for (auto b = std::next(a); b != t.opNaam.cend(); ++b) {
            const QRect raak = ui::twips(a.value()).intersected(ui::twips(b.value()));
            QVERIFY2(std::min(raak.width(), raak.height()) <= ui::kTwipsPerPixel,
                     qPrintable(QStringLiteral("keys %1 and %2").arg(a.key()).arg(b.key())));
        }
}

QTEST_MAIN(LetterKeysTest)
#include "tst_letter_keys.moc"
