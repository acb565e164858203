/*
 * Builds a top-5 table screen from a TopVijfVorm. It creates a help image, a hidden highlight
 * band, lines and headings, then for each row a rank, a two-line name cell and one cell per number
 * column, 720 twips apart. The constructor also stores the band's horizontal extent and the first
 * row's top for markeerRij. vulRijen only changes captions. The Sluiten button calls the pure
 * virtual cmdSluiten_Click.
 */
#include "games/common/TopVijfScherm.h"

#include <algorithm>

#include "ui/MaakLabel.h"
#include "ui/Palette.h"

namespace games {
namespace {

using namespace ui::palet;

const ui::FontSpec kRij{QStringLiteral("Arial"), 15.75, true};
const QColor kNieuweScore(0xFF, 0xFF, 0x80);  // light yellow behind the row just written
constexpr int kRijLabelHoogte = 375;
constexpr int kNaamBreedte = 3120;

}  // namespace

TopVijfScherm::TopVijfScherm(const TopVijfVorm& vorm) : ui::Screen(vorm.titel, kAchtergrond) {
    setDesignSize(vorm.ontwerp.width(), vorm.ontwerp.height());
    QWidget* c = canvas();
    imgHelp = new ui::Image(c, true);
    ui::setTwips(imgHelp, 240, 120, 11610, 8160);

    // Under the lines and the texts, so that it only colours the row behind them.
    nieuweRij = new ui::Shape(c, ui::Shape::Kind::Rectangle, kBlauw, 3);
    nieuweRij->setFill(kNieuweScore);
    nieuweRij->hide();
    for (const QLine& lijn : vorm.lijnen) lijnen.push_back(new ui::Line(c, lijn, kRood, 3));

    const ui::LabelVorm gewoon(Qt::AlignHCenter, QColor(), vorm.omslaan);
    for (const TopVijfKop& kop : vorm.koppen)
        koppen.push_back(ui::maakLabel(c, kop.tekst, kop.vak, kop.letter, kRood, gewoon));

    // Holds one array of five cells per number column, indexed as [column][row].
    getallen.resize(vorm.getallen.size());
    for (int i = 0; i < kTopRows; ++i) {
        // Rank and number cells are 375 twips high. The name cell starts 120 higher and is 615
        // high, so with eersteRij 1000 it spans 880 to 1495.
        const int boven = vorm.eersteRij + kRijHoogte * i;
        const QColor kleur = i == 0 ? kBlauw : kMarine;
        rangen[i] =
            ui::maakLabel(c, QString::number(i + 1), {vorm.rangLinks, boven, 255, kRijLabelHoogte},
                          kRij, kleur, {Qt::AlignLeft, QColor(), vorm.omslaan});
        // A long name takes two lines of its row, across the whole column.
        namen[i] = ui::maakLabel(c, QString(), {vorm.naamLinks, boven - 120, kNaamBreedte, 615},
                                 kRij, kleur);
        namen[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        for (int k = 0; k < vorm.getallen.size(); ++k) {
            const TopVijfKolom& kolom = vorm.getallen[k];
            getallen[k][i] = ui::maakLabel(c, QStringLiteral("0"),
                                           {kolom.links, boven, kolom.breedte, kRijLabelHoogte},
                                           kRij, kleur, {kolom.uitlijning, QColor(), vorm.omslaan});
        }
    }

    // The band reaches from 120 twips left of the rank to 120 twips past the right edge of the
    // name column or of any number column, whichever is furthest right.
    rijLinks_ = vorm.rangLinks - 120;
    rijRechts_ = vorm.naamLinks + kNaamBreedte;
    for (const TopVijfKolom& kolom : vorm.getallen)
        rijRechts_ = std::max(rijRechts_, kolom.links + kolom.breedte);
    rijRechts_ += 120;
    eersteRij_ = vorm.eersteRij;

    proficiat = ui::maakLabel(c, QStringLiteral("Proficiat met je resultaat !"), vorm.proficiat,
                              {QStringLiteral("Arial"), 18, true, true}, kBlauw, gewoon);
    cmdSluiten = new ui::CommandButton(c, QStringLiteral("Sluiten"), kGrijs);
    ui::setFont(cmdSluiten, {QStringLiteral("Arial"), 18});
    ui::setTwips(cmdSluiten, vorm.sluiten.x(), vorm.sluiten.y(), 1455, 615);
    connect(cmdSluiten, &QPushButton::clicked, this, [this] { cmdSluiten_Click(); });
    setDefaultButton(cmdSluiten);
}

void TopVijfScherm::vulRijen(const QList<QStringList>& rijen) {
    // Rows beyond the list keep their captions. A row with too few items gets empty text from
    // value() for each missing cell.
    for (int i = 0; i < kTopRows && i < rijen.size(); ++i) {
        namen[i]->setCaption(rijen[i].value(0));
        for (size_t k = 0; k < getallen.size(); ++k)
            getallen[k][i]->setCaption(rijen[i].value(int(k) + 1));
    }
}

}  // namespace games

namespace games {

void TopVijfScherm::markeerRij(int rij) {
    // Any value outside 0 to 4, such as the -1 a declined or failed check leaves, hides the band.
    if (rij < 0 || rij >= kTopRows) {
        nieuweRij->hide();
        return;
    }
    // From just above a two-line name to just under the numbers, clear of the next row.
    const int boven = eersteRij_ + kRijHoogte * rij - 150;
    // With eersteRij 1000 and row 2, the band starts at 1000 + 1440 - 150 = 2290 and is 690 high.
    // It ends at 2980, above the next row's name cell at 3040.
    ui::setTwips(nieuweRij, rijLinks_, boven, rijRechts_ - rijLinks_, kRijHoogte - 30);
    nieuweRij->show();
}

}  // namespace games
