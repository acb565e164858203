// Both top-5 tables, every cell checked: the five rows stand 720 apart from the first, each row's
// cells on one line; each column keeps its left and width from row to row, under its heading,
// clear of the next column; everything lies on the table's picture, with "Sluiten" below it.
#include <QtTest>
#include <functional>
#include <memory>

#include "Fakes.h"
#include "games/game6/frmScore1.h"
#include "games/game7/frmScore2.h"
#include "ui/Twips.h"

namespace {

struct Kolom {
    int links = 0;
    int breedte = 0;
};

struct Tabel {
    const char* naam;
    std::function<std::unique_ptr<games::TopVijfScherm>(const games::Services&)> open;
    int eersteRij;          // the top of the first row's numbers
    QList<Kolom> kolommen;  // the rank, the name, then the numbers, under the headings in order
    QPoint sluiten;         // the top left of "Sluiten"
};

const QList<Tabel>& tabellen() {
    static const QList<Tabel> lijst{
        {"game 6",
         [](const games::Services& d) { return std::make_unique<game6::frmScore1>(d, nullptr); },
         1320,
         {{2280, 255}, {2700, 3120}, {6240, 735}, {7560, 735}, {8580, 960}},
         {5040, 5400}},
        {"game 7",
         [](const games::Services& d) { return std::make_unique<game7::frmScore2>(d); },
         1440,
         {{2400, 255}, {2820, 3120}, {6480, 975}, {8160, 735}},
         {5160, 5520}},
    };
    return lijst;
}

// The cells of one column, from the best row down.
using Cellen = std::array<ui::Label*, games::kTopRows>;

QList<Cellen> kolommenVan(const games::TopVijfScherm& t) {
    QList<Cellen> kolommen{t.rangen, t.namen};
    for (const Cellen& getallen : t.getallen) kolommen.append(getallen);
    return kolommen;
}

QString cel(int kolom, int rij) {
    return QStringLiteral("column %1, row %2").arg(kolom).arg(rij + 1);
}

}  // namespace

class TopFiveLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyCellInItsRowAndColumn_data();
    void everyCellInItsRowAndColumn();
};

void TopFiveLayoutTest::everyCellInItsRowAndColumn_data() {
    QTest::addColumn<int>("tabel");
    for (int i = 0; i < tabellen().size(); ++i) QTest::newRow(tabellen()[i].naam) << i;
}

void TopFiveLayoutTest::everyCellInItsRowAndColumn() {
    QFETCH(int, tabel);
    const Tabel& deel = tabellen()[tabel];
    fakes::FakeServices fx;
    const std::unique_ptr<games::TopVijfScherm> scherm = deel.open(fx.services);
    const QList<Cellen> kolommen = kolommenVan(*scherm);
    QCOMPARE(kolommen.size(), deel.kolommen.size());
    QCOMPARE(int(scherm->koppen.size()), kolommen.size() - 1);
    const QRect blad = ui::twips(scherm->imgHelp);
    for (int i = 0; i < games::kTopRows; ++i)
        QCOMPARE(ui::twips(kolommen.last()[i]).top(),
                 deel.eersteRij + games::TopVijfScherm::kRijHoogte * i);

    // Each column's left and width, in every row.
    QStringList gezien;
    QStringList verwacht;
    for (int k = 0; k < kolommen.size(); ++k)
        for (int i = 0; i < games::kTopRows; ++i) {
            const QRect vak = ui::twips(kolommen[k][i]);
            gezien << cel(k, i) + QStringLiteral(": %1 + %2").arg(vak.left()).arg(vak.width());
            verwacht << cel(k, i) + QStringLiteral(": %1 + %2")
                                        .arg(deel.kolommen[k].links)
                                        .arg(deel.kolommen[k].breedte);
        }
    QCOMPARE(gezien, verwacht);

    for (int k = 0; k < kolommen.size(); ++k) {
        for (int i = 0; i < games::kTopRows; ++i) {
            const QRect vak = ui::twips(kolommen[k][i]);
            QVERIFY2(vak.size() == ui::twips(kolommen[k][0]).size(), qPrintable(cel(k, i)));
            // On the line of the row's numbers, clear of the next row and column.
            QVERIFY2(vak.center().y() == ui::twips(kolommen.last()[i]).center().y(),
                     qPrintable(cel(k, i)));
            if (i + 1 < games::kTopRows)
                QVERIFY2(vak.bottom() < ui::twips(kolommen[k][i + 1]).top(), qPrintable(cel(k, i)));
            if (k + 1 < kolommen.size())
                QVERIFY2(vak.right() < ui::twips(kolommen[k + 1][i]).left(), qPrintable(cel(k, i)));
            QVERIFY2(blad.contains(vak), qPrintable(cel(k, i)));
        }
        // Every column but the ranks under its heading.
        if (k > 0) {
            const QRect kop = ui::twips(scherm->koppen[k - 1]);
            const int midden = ui::twips(kolommen[k][0]).center().x();
            QVERIFY2(kop.left() <= midden && midden <= kop.right(), qPrintable(cel(k, 0)));
        }
    }

    const QRect sluiten = ui::twips(scherm->cmdSluiten);
    QCOMPARE(sluiten.topLeft(), deel.sluiten);
    QVERIFY(sluiten.top() > ui::twips(scherm->namen.back()).bottom());
    QVERIFY(blad.contains(sluiten));
}

QTEST_MAIN(TopFiveLayoutTest)
#include "tst_top_five_layout.moc"
