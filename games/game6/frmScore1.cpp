#include "games/game6/frmScore1.h"

#include "games/game6/Scorebord.h"
#include "media/Paths.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game6 {
namespace {

using namespace ui::palet;

const ui::FontSpec kRij{QStringLiteral("Arial"), 15.75, true};
const ui::FontSpec kKop{QStringLiteral("Arial"), 14.25, true};

}  // namespace

frmScore1::frmScore1(const games::Services& services, ui::Screen* spel,
                     games::BewaarMelding* melding)
    : ui::Screen(QStringLiteral("   DE BESTE RESULTATEN BIJ RAADWOORD 6"),
                 QColor(0xFF, 0xE0, 0xC0)),
      services_(services),
      spel_(spel),
      melding_(melding) {
    setDesignSize(12090, 8400);
    maakTabel();
    Form_Load();
}

void frmScore1::maakTabel() {
    QWidget* c = canvas();
    imgHelp = new ui::Image(c, true);
    ui::setTwips(imgHelp, 240, 120, 11610, 8160);

    lblNaam2[5] = ui::maakLabel(c, QStringLiteral("Naam :"), {3360, 600, 2400, 360}, kRij, kRood,
                                {Qt::AlignHCenter});
    // Between the column's lines, clear of them.
    lblNaam2[0] = ui::maakLabel(c, QStringLiteral("Aantal woorden"), {6000, 360, 1200, 720}, kKop,
                                kRood, {Qt::AlignHCenter});
    lblNaam2[1] = ui::maakLabel(c, QStringLiteral("Aantal letters"), {7320, 360, 1200, 720}, kKop,
                                kRood, {Qt::AlignHCenter});
    lblNaam2[2] = ui::maakLabel(c, QStringLiteral("Score"), {8640, 600, 840, 360}, kKop, kRood,
                                {Qt::AlignHCenter});

    for (int i = 0; i < games::kTopRows; ++i) {
        const int top = 1320 + 720 * i;
        const QColor kleur = i == 0 ? kBlauw : kMarine;
        lblRang[i] = ui::maakLabel(c, QString::number(i + 1), {2280, top, 255, 375}, kRij, kleur);
        // A long name takes two lines of its row, across the whole column.
        lblNaam[i] = ui::maakLabel(c, QString(), {2700, top - 120, 3120, 615}, kRij, kleur,
                                   {Qt::AlignHCenter});
        lblNaam[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        lblWoorden[i] = ui::maakLabel(c, QStringLiteral("0"), {6240, top, 735, 375}, kRij, kleur,
                                      {Qt::AlignHCenter});
        lblLetters[i] = ui::maakLabel(c, QStringLiteral("0"), {7560, top, 735, 375}, kRij, kleur,
                                      {Qt::AlignHCenter});
        // Wide enough for five digits, clear of the line on its left.
        lblScore[i] = ui::maakLabel(c, QStringLiteral("0"), {8580, top, 960, 375}, kRij, kleur,
                                    {Qt::AlignRight});
    }

    Line[0] = new ui::Line(c, {5880, 480, 5880, 4800}, kRood, 3);
    Line[1] = new ui::Line(c, {7320, 480, 7320, 4800}, kRood, 3);
    Line[2] = new ui::Line(c, {9600, 1080, 2280, 1080}, kRood, 3);
    Line[3] = new ui::Line(c, {9720, 4800, 2280, 4800}, kRood, 3);
    Line[4] = new ui::Line(c, {2640, 720, 2640, 5160}, kRood, 3);
    Line[5] = new ui::Line(c, {8520, 480, 8520, 4800}, kRood, 3);

    Label1 =
        ui::maakLabel(c, QStringLiteral("Proficiat met je resultaat !"), {3480, 4920, 4695, 495},
                      {QStringLiteral("Arial"), 18, true, true}, kBlauw, {Qt::AlignHCenter});
    cmdSluiten = new ui::CommandButton(c, QStringLiteral("Sluiten"), QColor(0xC0, 0xC0, 0xC0));
    ui::setFont(cmdSluiten, {QStringLiteral("Arial"), 18});
    ui::setTwips(cmdSluiten, 5040, 5400, 1455, 615);
    connect(cmdSluiten, &QPushButton::clicked, this, [this] { cmdSluiten_Click(); });
}

void frmScore1::Form_Load() {
    imgHelp->loadPicture(media::beeldPath(services_.paths, QStringLiteral("scores.gif")));
    const QString pad = media::scorePath(services_.paths, kScorebestand);
    const games::ScoreFile bestand = games::loadScoreFile(pad, kScoreIndeling);
    if (bestand.unreadable() && melding_)
        melding_->meldOnleesbaar(services_.dialogs, pad, QStringLiteral("RAADWOORD 6"));
    // Five rows; a row without a record keeps an empty name and its numbers at "0".
    for (int i = 0; i < games::kTopRows && i < bestand.records.size(); ++i) {
        const QStringList cellen = games::rowCaptions(bestand.records[i]);
        lblNaam[i]->setCaption(cellen.value(0));
        lblWoorden[i]->setCaption(cellen.value(1));
        lblLetters[i]->setCaption(cellen.value(2));
        lblScore[i]->setCaption(cellen.value(3));
    }
}

void frmScore1::cmdSluiten_Click() {
    if (spel_)
        spel_->showScreen();
    else
        services_.menu.showMenu();
    unload();
}

}  // namespace game6
