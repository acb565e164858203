/*
 * Builds the help screen shown before game n: a parchment picture, one label per sentence from
 * helpText(n), an optional closing line and the "Sluiten" and read-aloud buttons. The constructor
 * first puts every label at kTop with a rough height, then StapelZinnen measures how tall each
 * wrapped label really is and restacks them between kTop and the button. resizeEvent runs that
 * stacking again, so the spacing follows the current scale. "Sluiten" asks the shell to open game
 * nummer_ and then unloads this screen.
 */
#include "app/frmHelp.h"

#include <algorithm>
#include <cmath>

#include "app/HelpTexts.h"
#include "app/LeesVoor.h"
#include "app/Shell.h"
#include "media/Paths.h"
#include "ui/Twips.h"

namespace app {
namespace {

constexpr int kTop = 380;        // first sentence, under the top roller of the parchment
constexpr int kMarge = 60;       // least room above the button
constexpr int kMinTussen = 30;   // least room between two sentences, so they never touch
constexpr int kMaxTussen = 240;  // most room between two sentences
const QColor kZinKleuren[] = {QColor(0x00, 0x00, 0x80), QColor(0xFF, 0x00, 0x00)};

}  // namespace

frmHelp::frmHelp(Shell& shell, int n)
    : ui::Screen(QStringLiteral("  HULP  BIJ  RAADWOORD %1").arg(n), QColor(0xFF, 0xE0, 0xC0)),
      shell_(shell),
      nummer_(n) {
    const HelpText& tekst = helpText(n);

    imgHelp = new ui::Image(canvas(), true);
    ui::setTwips(imgHelp, kPerkament);

    for (const QString& zin : tekst.zinnen) {
        auto* label = new ui::Label(canvas(), zin);
        ui::setFont(label, {QStringLiteral("Arial"), 12});
        // zinnen.size() is read before this label is appended, so the first sentence takes colour
        // 0, the second colour 1, the third colour 0 again, and so on.
        label->setForeColor(kZinKleuren[zinnen.size() % 2]);
        // Only a provisional place and height: StapelZinnen sets the final top and height of every
        // sentence.
        ui::setTwips(label, kZinLeft, kTop, kZinWidth, 300);
        zinnen << label;
    }
    if (tekst.veelPlezier) {
        Label7 = new ui::Label(canvas(), QStringLiteral("Veel plezier !"));
        ui::setFont(Label7, {QStringLiteral("Arial"), 18, true, true});
        Label7->setForeColor(QColor(0x00, 0x80, 0x80));
        Label7->setCentered(true);
        ui::setTwips(Label7, kZinLeft, kTop, kZinWidth, 480);
    }

    cmdSluiten =
        new ui::CommandButton(canvas(), QStringLiteral("Sluiten"), QColor(0xC0, 0xC0, 0xC0));
    // The button's top comes from the help text, and StapelZinnen measures the room for the
    // sentences down to this top.
    ui::setTwips(cmdSluiten, 5400, tekst.knopTop, 1575, 615);
    ui::setFont(cmdSluiten, {QStringLiteral("Arial"), 18});
    connect(cmdSluiten, &QPushButton::clicked, this, [this] { cmdSluiten_Click(); });
    setDefaultButton(cmdSluiten);

    // Beside the parchment, level with "Sluiten".
    cmdLeesVoor = maakLeesVoor(canvas(), shell_.services().spraak, {840, tekst.knopTop, 1935, 615},
                               18, [this] { cmdLeesVoor_Click(); });

    Form_Load();
    // Stacking must come after the button is placed, because the free room is measured from
    // cmdSluiten's top.
    StapelZinnen();
}

void frmHelp::Form_Load() {
    imgHelp->loadPicture(
        media::beeldPath(shell_.services().paths, QStringLiteral("perkament.gif")));
}

void frmHelp::cmdSluiten_Click() {
    // The game is opened while this screen still exists; unload is the last step.
    shell_.openGame(nummer_);
    unload();
}

void frmHelp::cmdLeesVoor_Click() {
    QStringList tekst;
    // Read in screen order: the sentences top to bottom, then the closing line if there is one,
    // one per line.
    for (const ui::Label* zin : zinnen) tekst << zin->text();
    if (Label7) tekst << Label7->text();
    shell_.services().spraak.zeg(tekst.join(QLatin1Char('\n')), this);
}

void frmHelp::resizeEvent(QResizeEvent* e) {
    ui::Screen::resizeEvent(e);
    StapelZinnen();
}

void frmHelp::StapelZinnen() {
    // Heights in twips as the labels wrap at this scale, rounded up.
    const double tpp = twipsPerPixel();
    const auto hoogte = [tpp](const QLabel* label) {
        return static_cast<int>(std::ceil(label->heightForWidth(label->width()) * tpp));
    };
    QList<int> hoogtes;
    int totaal = 0;
    for (const ui::Label* zin : zinnen) {
        hoogtes << hoogte(zin);
        totaal += hoogtes.back();
    }
    const int plezier = Label7 ? hoogte(Label7) : 0;
    // Room left for the gaps, from the first sentence's top down to kMarge above the button.
    // Example: button top 7000 and 4500 of sentence height with a 480 closing line give 7000 - 60
    // - 380 - 4500 - 480 = 1580.
    const int ruimte = ui::twips(cmdSluiten).top() - kMarge - kTop - totaal - plezier;
    // One gap follows each sentence, including the last one before the closing line. Continuing
    // the example with 5 sentences, 1580 / 5 = 316 is clamped to 240. A negative room gives the
    // minimum of 30.
    const int tussen = std::clamp(ruimte / static_cast<int>(zinnen.size()), kMinTussen, kMaxTussen);

    int y = kTop;
    for (int i = 0; i < zinnen.size(); ++i) {
        // Each label gets exactly its measured height, so the next sentence starts right below its
        // wrapped text plus the gap.
        ui::setTwips(zinnen[i], kZinLeft, y, kZinWidth, hoogtes[i]);
        y += hoogtes[i] + tussen;
    }
    if (Label7) ui::setTwips(Label7, kZinLeft, y, kZinWidth, plezier);
}

}  // namespace app
