#include "games/game7/frmScore2.h"

#include "games/game7/TopVijf.h"
#include "games/game7/frmRaadwoord7.h"
#include "games/game7/frmRaadwoord7Niveau.h"
#include "media/Paths.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game7 {

namespace {

using namespace ui::palet;

const QString kArial = QStringLiteral("Arial");

}  // namespace

frmScore2::frmScore2(const games::Services& services, std::shared_ptr<Bezoek> bezoek)
    : ui::Screen(QStringLiteral("   DE BESTE RESULTATEN BIJ RAADWOORD 7"),
                 QColor(0xFF, 0xE0, 0xC0)),
      services_(services),
      bezoek_(bezoek ? std::move(bezoek) : std::make_shared<Bezoek>()) {
    setObjectName(QStringLiteral("frmScore2"));
    setDesignSize(12000, 8400);
    maakTabel();
    Form_Load();
}

void frmScore2::maakTabel() {
    QWidget* c = canvas();
    imgHelp = new ui::Image(c, true, false);
    ui::setTwips(imgHelp, 240, 120, 11610, 8160);

    for (const QLine& lijn : {QLine(2760, 840, 2760, 5280), QLine(6000, 840, 6000, 4920),
                              QLine(7800, 840, 7800, 4920), QLine(9120, 840, 9120, 5280),
                              QLine(2400, 1200, 9480, 1200), QLine(2400, 4920, 9480, 4920)})
        new ui::Line(c, lijn, kRood, 3);

    const ui::FontSpec kop{kArial, 15.75, true};
    const ui::FontSpec kleineKop{kArial, 14.25, true};
    ui::maakLabel(c, QStringLiteral("Naam :"), {3480, 720, 2400, 360}, kop, kRood,
                  {Qt::AlignHCenter, QColor(), false});
    ui::maakLabel(c, QStringLiteral("Score"), {6480, 720, 840, 360}, kleineKop, kRood,
                  {Qt::AlignHCenter, QColor(), false});
    ui::maakLabel(c, QStringLiteral("Niveau"), {7920, 720, 1200, 360}, kleineKop, kRood,
                  {Qt::AlignHCenter, QColor(), false});

    for (int i = 0; i < kRijen; ++i) {
        const int boven = 1440 + 720 * i;
        const QColor kleur = i == 0 ? kBlauw : kMarine;
        ui::maakLabel(c, QString::number(i + 1), {2400, boven, 255, 375}, kop, kleur,
                      {Qt::AlignLeft, QColor(), false});
        // A long name takes two lines of its row, across the whole column; a row the file does
        // not fill shows no name and 0 in its number columns.
        lblNaam[i] = ui::maakLabel(c, QString(), {2820, boven - 120, 3120, 615}, kop, kleur,
                                   {Qt::AlignHCenter, QColor(), false});
        lblNaam[i]->setWordWrap(true);
        lblNaam[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        lblScore[i] = ui::maakLabel(c, QStringLiteral("0"), {6480, boven, 975, 375}, kop, kleur,
                                    {Qt::AlignHCenter, QColor(), false});
        lblWoorden[i] = ui::maakLabel(c, QStringLiteral("0"), {8160, boven, 735, 375}, kop, kleur,
                                      {Qt::AlignHCenter, QColor(), false});
    }
    ui::maakLabel(c, QStringLiteral("Proficiat met je resultaat !"), {3600, 5040, 4695, 495},
                  {kArial, 18, true, true}, kBlauw, {Qt::AlignHCenter, QColor(), false});

    cmdSluiten = new ui::CommandButton(c, QStringLiteral("Sluiten"), QColor(0xC0, 0xC0, 0xC0));
    ui::setFont(cmdSluiten, {kArial, 18, false});
    ui::setTwips(cmdSluiten, 5160, 5520, 1455, 615);
    connect(cmdSluiten, &QPushButton::clicked, this, [this] { cmdSluiten_Click(); });
}

void frmScore2::Form_Load() {
    imgHelp->loadPicture(media::beeldPath(services_.paths, QStringLiteral("scores.gif")));
    const QList<QStringList> rijen = tabelRijen(services_, bezoek_->bewaar);
    for (int i = 0; i < kRijen && i < rijen.size(); ++i) {
        lblNaam[i]->setCaption(rijen[i].value(0));
        lblScore[i]->setCaption(rijen[i].value(1));
        lblWoorden[i]->setCaption(rijen[i].value(2));
    }
}

void frmScore2::cmdSluiten_Click() {
    if (txtSluiten >= kEersteNiveau && txtSluiten <= kLaatsteNiveau)
        toonNiveau(services_, txtSluiten, bezoek_);
    else
        toonKiezer(services_, bezoek_);
    unload();
}

}  // namespace game7
