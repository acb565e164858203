// Every text of every screen fits its control, at the window sizes children meet: the menu (with
// the reading-aloud switch), the helps and the information screen (with "Lees voor"), the farewell,
// the seven games as they open, in mid-round, won and lost, and both top-5 tables with long names
// and four-digit scores; and every message and input box the walks met, over a game's screen on a
// display of each size. The screens run on the program's own pictures and word lists, so what is
// measured is what a child sees.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "Fakes.h"
#include "app/Shell.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmHelp.h"
#include "games/common/ScoreTable.h"
#include "games/game1/frmRaadwoord1.h"
#include "games/game2/frmRaadwoord2.h"
#include "games/game3/frmRaadwoord3.h"
#include "games/game4/frmRaadwoord4.h"
#include "games/game5/frmRaadwoord5.h"
#include "games/game6/Scorebord.h"
#include "games/game6/frmRaadwoord6.h"
#include "games/game6/frmScore1.h"
#include "games/game7/frmRaadwoord7.h"
#include "games/game7/frmRaadwoord7Niveau.h"
#include "games/game7/frmScore2.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/QtDialogs.h"
#include "ui/Screen.h"
#include "ui/Shape.h"
#include "ui/Twips.h"

namespace {

const QList<QSize> kMaten{{1024, 768}, {1280, 1024}, {1920, 1080}};

// The program's own folder, as the build lays it out; scores go to a folder of the test's own.
class ProgramPaths : public media::Paths {
public:
    QString programFolder() const override { return QStringLiteral(RAADWOORD_BIN_DIR); }
    QString currentDirectory() const override { return current_.path(); }

private:
    QTemporaryDir current_;
};

// Every box the walks showed, and every question they asked, to be measured as the real boxes.
QList<ui::MessageBox>& alleBoxen() {
    static QList<ui::MessageBox> boxen;
    return boxen;
}
QList<fakes::FakeDialogs::Input>& alleVragen() {
    static QList<fakes::FakeDialogs::Input> vragen;
    return vragen;
}

struct Diensten {
    fakes::FakeDialogs dialogs;
    fakes::RecordingSoundPlayer sound;
    fakes::FakeMusicPlayer music;
    fakes::ScriptedRandom random;
    ProgramPaths paths;
    fakes::FakeSpraak spraak;  // on: the switch and the "Lees voor" buttons stand
    app::Shell shell{dialogs, sound, music, random, paths, spraak};

    Diensten() {
        spraak.zetAan(true);
        shell.setEndAction([] {});
        // Every question is answered "Nee", so a finished round stays on the screen.
        dialogs.answers.assign(1000, ui::vbNo);
    }
    ~Diensten() {
        alleBoxen() << dialogs.boxes;
        alleVragen() << dialogs.inputs;
        verwijderSchermen();
    }

    static void verwijderSchermen() {
        QList<QPointer<ui::Screen>> screens;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<ui::Screen*>(w)) screens << s;
        for (const QPointer<ui::Screen>& s : screens) delete s.data();
    }
};

QString beschrijf(const QWidget* w) {
    const QString naam = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    const auto* label = qobject_cast<const QLabel*>(w);
    const auto* knop = qobject_cast<const QAbstractButton*>(w);
    const auto* frame = qobject_cast<const QGroupBox*>(w);
    const QString tekst = label ? label->text() : knop ? knop->text() : frame ? frame->title() : "";
    if (tekst.isEmpty()) {
        const QRect t = ui::twips(w);
        return QStringLiteral("%1 at %2,%3 (%4x%5 twips)")
            .arg(naam)
            .arg(t.x())
            .arg(t.y())
            .arg(t.width())
            .arg(t.height());
    }
    return QStringLiteral("%1 \"%2\"").arg(naam, tekst.simplified());
}

// The rectangle the text of a control takes, in its own coordinates; empty when it shows none.
QRect tekstVak(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty()) return {};
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return QFontMetrics(label->font())
            .boundingRect(label->contentsRect(), flags, label->text());
    }
    if (const auto* knop = qobject_cast<const QPushButton*>(w)) {
        if (knop->text().isEmpty()) return {};
        // The face's edge takes a few pixels on either side.
        const QRect binnen = knop->rect().adjusted(3, 2, -3, -2);
        return QFontMetrics(knop->font())
            .boundingRect(binnen, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          knop->text());
    }
    if (const auto* vak = qobject_cast<const QCheckBox*>(w)) {
        const QSize nodig = vak->sizeHint();
        return QRect(QPoint(0, (vak->height() - nodig.height()) / 2), nodig);
    }
    if (const auto* knop = qobject_cast<const QAbstractButton*>(w)) {
        const QSize nodig = knop->sizeHint();
        return QRect(QPoint(0, (knop->height() - nodig.height()) / 2), nodig);
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        if (frame->title().isEmpty()) return {};
        const QFontMetrics m(frame->font());
        const int inspringen =
            std::max(4, int(std::lround(120 * ui::scaleOf(frame) / ui::kTwipsPerPixel)));
        return QRect(inspringen, 0, m.horizontalAdvance(frame->title()) + m.horizontalAdvance(' '),
                     m.height());
    }
    return {};
}

// Whether `boven` is painted over `onder`: the later of two siblings lies on top.
bool ligtBoven(const QWidget* boven, const QWidget* onder) {
    QList<const QWidget*> ketenOnder;
    for (const QWidget* p = onder; p; p = p->parentWidget()) ketenOnder.prepend(p);
    QList<const QWidget*> ketenBoven;
    for (const QWidget* p = boven; p; p = p->parentWidget()) ketenBoven.prepend(p);
    int i = 0;
    while (i < ketenOnder.size() && i < ketenBoven.size() && ketenOnder[i] == ketenBoven[i]) ++i;
    if (i == 0 || i >= ketenOnder.size() || i >= ketenBoven.size()) return false;
    const QObjectList& kinderen = ketenOnder[i - 1]->children();
    return kinderen.indexOf(ketenBoven[i]) > kinderen.indexOf(ketenOnder[i]);
}

// Whether the control paints anything over the area, which is given on the canvas: a picture
// may well be see-through at its edges.
bool bedekt(QWidget* w, QWidget* canvas, const QRect& vak) {
    QImage beeld(w->size(), QImage::Format_ARGB32);
    beeld.fill(Qt::transparent);
    w->render(&beeld, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect eigen(w->mapFrom(canvas, vak.topLeft()), vak.size());
    for (int y = eigen.top(); y <= eigen.bottom(); ++y)
        for (int x = eigen.left(); x <= eigen.right(); ++x)
            if (qAlpha(beeld.pixel(x, y)) > 0) return true;
    return false;
}

// Room a text keeps from the screen's edge, and from a picture or outline beside it, in twips.
constexpr int kRandRuimte = 120;
constexpr int kBuurRuimte = 90;

int pixels(const ui::Screen* scherm, int twips) {
    return int(std::lround(twips / scherm->twipsPerPixel()));
}

// What is wrong with the texts of the screen as it stands now.
QStringList bevindingen(ui::Screen* scherm) {
    QStringList fouten;
    QWidget* canvas = scherm->canvas();
    const QList<QWidget*> alle = canvas->findChildren<QWidget*>();
    // What a text can run into: pictures, frames, buttons and the outlines drawn on the screen.
    QList<QWidget*> buren;
    for (QWidget* w : alle)
        if (w->isVisibleTo(scherm) && (qobject_cast<ui::Image*>(w) || qobject_cast<QGroupBox*>(w) ||
                                       qobject_cast<QPushButton*>(w) ||
                                       qobject_cast<ui::Shape*>(w) || qobject_cast<ui::Line*>(w)))
            buren << w;
    const int rand = pixels(scherm, kRandRuimte);
    const int buur = pixels(scherm, kBuurRuimte);

    for (QWidget* w : alle) {
        if (!w->isVisibleTo(scherm)) continue;
        const QRect tekst = tekstVak(w);
        if (tekst.isEmpty()) continue;
        const QString wie = beschrijf(w);
        const QRect eigen =
            qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->contentsRect() : w->rect();
        if (!eigen.contains(tekst)) {
            fouten << QStringLiteral("%1 needs %2x%3 px at (%4,%5), has %6x%7")
                          .arg(wie)
                          .arg(tekst.width())
                          .arg(tekst.height())
                          .arg(tekst.x())
                          .arg(tekst.y())
                          .arg(eigen.width())
                          .arg(eigen.height());
            continue;
        }
        // Every frame around the control shows the whole text, and the screen's edge stays clear.
        const QRect opCanvas(w->mapTo(canvas, tekst.topLeft()), tekst.size());
        bool afgesneden = false;
        for (QWidget* p = w->parentWidget(); p && p != canvas && !afgesneden; p = p->parentWidget())
            afgesneden = !QRect(p->mapTo(canvas, QPoint(0, 0)), p->size()).contains(opCanvas);
        if (afgesneden) {
            fouten << wie + QStringLiteral(" is cut by the edge of what holds it");
            continue;
        }
        if (!canvas->rect().adjusted(rand, 0, -rand, 0).contains(opCanvas)) {
            fouten << wie + QStringLiteral(" comes within %1 px of the screen's edge").arg(rand);
            continue;
        }
        if (!qobject_cast<QLabel*>(w)) continue;
        // A picture or frame under the text is its background; one over it, an outline or a
        // button keeps away from its letters.
        const QRect omgeving = opCanvas.adjusted(-buur, 0, buur, 0);
        for (QWidget* ander : buren) {
            if (ander == w || ander->isAncestorOf(w) || w->isAncestorOf(ander)) continue;
            const QRect vak(ander->mapTo(canvas, QPoint(0, 0)), ander->size());
            const bool achtergrond =
                (qobject_cast<ui::Image*>(ander) || qobject_cast<QGroupBox*>(ander)) &&
                !ligtBoven(ander, w);
            const QRect raak = vak.intersected(omgeving);
            if (!achtergrond && !raak.isEmpty() && bedekt(ander, canvas, raak))
                fouten
                    << wie + QStringLiteral(" touches ") + beschrijf(ander) +
                           QStringLiteral(" within %1x%2 px").arg(raak.width()).arg(raak.height());
        }
    }
    return fouten;
}

// A screen at one window size, laid out as the player sees it.
bool zetMaat(ui::Screen* scherm, QSize maat) {
    // Once shown, so that the maximised state cannot undo the size afterwards.
    if (!QTest::qWaitForWindowExposed(scherm)) return false;
    scherm->resize(maat);
    for (int i = 0; i < 200 && scherm->size() != maat; ++i) QTest::qWait(5);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return scherm->size() == maat;
}

// Walks the screen at every size; a picture of each goes to RAADWOORD_GRAB_DIR when it is set.
QStringList toets(ui::Screen* scherm, const QString& toestand) {
    QStringList fouten;
    const QString grabs = qEnvironmentVariable("RAADWOORD_GRAB_DIR");
    for (const QSize maat : kMaten) {
        if (!zetMaat(scherm, maat)) {
            fouten << QStringLiteral("%1: the window does not take the size %2x%3")
                          .arg(toestand)
                          .arg(maat.width())
                          .arg(maat.height());
            continue;
        }
        const QString waar =
            QStringLiteral("%1 at %2x%3: ").arg(toestand).arg(maat.width()).arg(maat.height());
        for (const QString& fout : bevindingen(scherm)) fouten << waar + fout;
        if (!grabs.isEmpty()) {
            QDir().mkpath(grabs);
            QString naam = toestand;
            naam.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
            scherm->grab().save(QStringLiteral("%1/%2-%3.png").arg(grabs, naam).arg(maat.width()));
        }
    }
    return fouten;
}

template <class T>
T* getoond() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<T*>(w); s && s->isVisible()) return s;
    return nullptr;
}

// Every finding in the log, where no message cuts it short.
QString gevonden(const QStringList& fouten) {
    for (const QString& fout : fouten) qWarning().noquote() << fout;
    return QStringLiteral("%1 texts do not fit").arg(fouten.size());
}

// Letters a to z that are not in the word, for a round to lose.
QList<int> fouteLetters(const QString& woord) {
    QList<int> letters;
    for (int i = 0; i < 26; ++i)
        if (!woord.contains(QChar('a' + i), Qt::CaseInsensitive)) letters << i;
    return letters;
}
// The letters of the word, once each, for a round to win.
QList<int> juisteLetters(const QString& woord) {
    QList<int> letters;
    for (QChar c : woord.toLower())
        if (c >= 'a' && c <= 'z' && !letters.contains(c.unicode() - 'a'))
            letters << c.unicode() - 'a';
    return letters;
}

// Plays a round through `klik`, walking the screen at every box it shows on the way and once
// the round is over.
QStringList speel(Diensten& d, ui::Screen* scherm, const QString& toestand,
                  const QList<int>& letters, const std::function<void(int)>& klik) {
    QStringList fouten;
    d.dialogs.onBox = [&](const ui::MessageBox& box) {
        fouten << toets(scherm, toestand + QStringLiteral(" (box ") + box.title + ')');
    };
    for (int letter : letters) klik(letter);
    d.dialogs.onBox = nullptr;
    fouten << toets(scherm, toestand);
    return fouten;
}

const QString kLangeNaam = QStringLiteral("Anne-Sophie Van Den Broecke-Vermeulen Jr");

// The display of the given size among the test's displays (see displays.json).
QScreen* beeldscherm(QSize maat) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == maat) return s;
    return nullptr;
}

// What is wrong with a box shown over `scherm`: cut off by the display, a text that does not fit,
// or a letter smaller than the smallest on the games' screens.
QStringList boxBevindingen(QDialog* box, ui::Screen* scherm, const QString& wat) {
    QStringList fouten;
    box->show();
    QCoreApplication::processEvents();
    const QRect display = scherm->screen()->availableGeometry();
    if (box->width() > display.width() || box->height() > display.height())
        fouten << QStringLiteral("%1 is %2x%3 px, larger than the display")
                      .arg(wat)
                      .arg(box->width())
                      .arg(box->height());
    // The games' smallest letter: 9.75 points at the screen's scale.
    const int kleinste = int(std::lround(9.75 * 20 * scherm->scale() / ui::kTwipsPerPixel));
    for (QWidget* w : box->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(box)) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* knop = qobject_cast<QPushButton*>(w);
        if ((!label || label->text().isEmpty()) && !knop) continue;
        const QString tekst = label ? label->text() : knop->text();
        if (QFontInfo(w->font()).pixelSize() < kleinste)
            fouten << QStringLiteral("%1: \"%2\" in %3 px, under the games' %4 px")
                          .arg(wat, tekst.left(30))
                          .arg(QFontInfo(w->font()).pixelSize())
                          .arg(kleinste);
        const QRect vak = label
                              ? QFontMetrics(label->font())
                                    .boundingRect(label->contentsRect(),
                                                  int(label->alignment()) | Qt::TextWordWrap, tekst)
                              : QRect(QPoint(), knop->sizeHint());
        const QRect eigen = label ? label->contentsRect() : knop->rect();
        if (vak.width() > eigen.width() || vak.height() > eigen.height())
            fouten << QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
                          .arg(wat, tekst.left(30))
                          .arg(vak.width())
                          .arg(vak.height())
                          .arg(eigen.width())
                          .arg(eigen.height());
    }
    box->hide();
    return fouten;
}

}  // namespace

class TextFitsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(QFileInfo::exists(RAADWOORD_BIN_DIR "/Beeld/scores.gif")); }
    void cleanup() { Diensten::verwijderSchermen(); }

    void menuHelpsAndFarewell();
    void game1();
    void game2_data();
    void game2();
    void game3();
    void game4();
    void game5();
    void game6();
    void game7();
    void topFiveTables();
    void boxes();  // last: measures the boxes the walks above met
};

void TextFitsTest::menuHelpsAndFarewell() {
    Diensten d;
    QStringList fouten;
    app::frmMenu& menu = d.shell.createMenu();
    menu.showScreen();
    fouten << toets(&menu, "menu");
    // Each game's description, as the pointer over its button shows it.
    for (int n = 1; n <= app::frmMenu::kGames; ++n) {
        for (ui::Label* uitleg : menu.lblGalgje)
            if (uitleg) uitleg->setVisible(uitleg == menu.lblGalgje[n]);
        fouten << toets(&menu, QStringLiteral("menu, description of game %1").arg(n));
    }
    for (int n = 1; n <= 7; ++n) {
        auto* help = static_cast<app::frmHelp*>(d.shell.openHelp(n));
        fouten << toets(help, QStringLiteral("help %1").arg(n));
        // The sentences keep as much paper on their right as on their left.
        const int marge = app::frmHelp::kZinLeft - app::frmHelp::kPapier.left();
        const int rechts = app::frmHelp::kPapier.right() + 1 - marge;
        for (const QSize maat : kMaten) {
            QVERIFY(zetMaat(help, maat));
            for (ui::Label* zin : help->zinnen) {
                const int eind =
                    int(std::ceil((zin->mapTo(help->canvas(), tekstVak(zin).topRight()).x() + 1) *
                                  help->twipsPerPixel()));
                if (eind > rechts)
                    fouten << QStringLiteral("help %1 at %2: \"%3\" ends at %4 twips, past %5")
                                  .arg(n)
                                  .arg(maat.width())
                                  .arg(zin->text().left(30))
                                  .arg(eind)
                                  .arg(rechts);
            }
        }
        delete help;
    }
    auto* info = new app::frmGebruik(d.shell.services());
    info->showScreen();
    fouten << toets(info, "information");
    delete info;
    auto* einde = new app::frmEinde(d.shell);
    einde->showScreen();
    fouten << toets(einde, "farewell");
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

void TextFitsTest::game1() {
    Diensten d;
    auto* s = static_cast<game1::frmRaadwoord1*>(d.shell.openGame(1));
    QStringList fouten = toets(s, "game 1 opening");
    s->mnuStart_Click();
    const auto klik = [s](int i) { s->cmdLetter_Click(i); };
    fouten << speel(d, s, "game 1 mid-round", fouteLetters(s->woord()).mid(0, 3), klik);
    fouten << speel(d, s, "game 1 won", juisteLetters(s->woord()), klik);
    fouten << speel(d, s, "game 1 lost", fouteLetters(s->woord()), klik);
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

void TextFitsTest::game2_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("categorie");
    // The longest hints: "voeding en levensmiddelen" (A6, B9), "sport en vrijetijdsbesteding".
    QTest::newRow("level 1, food") << 1 << 6;
    QTest::newRow("level 3, sport") << 3 << 10;
    QTest::newRow("level 4, food") << 4 << 9;
}

void TextFitsTest::game2() {
    QFETCH(int, niveau);
    QFETCH(int, categorie);
    const int aantal = niveau >= 3 ? 16 : 8;
    const auto draws = [&] {
        return std::deque<double>{(categorie - 0.5) / aantal, 0.999};  // the longest items last
    };
    QStringList fouten;
    for (const QString einde : {"won", "lost"}) {
        Diensten d;
        auto* s = static_cast<game2::frmRaadwoord2*>(d.shell.openGame(2));
        if (einde == "won") fouten << toets(s, "game 2 opening");
        d.random.draws = draws();
        s->mnuNiveau_Click(niveau);
        const QString wat = QStringLiteral("game 2 level %1 ").arg(niveau);
        const auto klik = [s](int i) { s->Letter_Click(i); };
        if (einde == "won") {
            fouten << speel(d, s, wat + "mid-round", fouteLetters(s->woord()).mid(0, 2), klik);
            fouten << speel(d, s, wat + "won", juisteLetters(s->woord()), klik);
        } else {
            fouten << speel(d, s, wat + "lost", fouteLetters(s->woord()), klik);
        }
        Diensten::verwijderSchermen();
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

void TextFitsTest::game3() {
    Diensten d;
    auto* s = static_cast<game3::frmRaadwoord3*>(d.shell.openGame(3));
    QStringList fouten = toets(s, "game 3 opening");
    s->mnuStart_Click();
    const auto klik = [s](int i) { s->lblLetter_Click(i); };
    fouten << speel(d, s, "game 3 mid-round", fouteLetters(s->woord()).mid(0, 3), klik);
    fouten << speel(d, s, "game 3 won", juisteLetters(s->woord()), klik);
    s->mnuNieuw_Click();
    fouten << speel(d, s, "game 3 lost", fouteLetters(s->woord()), klik);
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

void TextFitsTest::game4() {
    QStringList fouten;
    for (const QString einde : {"won", "lost"}) {
        Diensten d;
        auto* s = static_cast<game4::frmRaadwoord4*>(d.shell.openGame(4));
        if (einde == "won") fouten << toets(s, "game 4 opening");
        s->mnuStart_Click();
        const auto klik = [s](int i) { s->cmdLetter_Click(i); };
        if (einde == "won") {
            fouten << speel(d, s, "game 4 mid-round", fouteLetters(s->woord()).mid(0, 2), klik);
            fouten << speel(d, s, "game 4 won", juisteLetters(s->woord()), klik);
        } else {
            fouten << speel(d, s, "game 4 lost", fouteLetters(s->woord()), klik);
        }
        Diensten::verwijderSchermen();
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

void TextFitsTest::game5() {
    QStringList fouten;
    for (const QString einde : {"won", "lost"}) {
        Diensten d;
        auto* s = static_cast<game5::frmRaadwoord5*>(d.shell.openGame(5));
        if (einde == "won") fouten << toets(s, "game 5 opening");
        d.random.draws = {0.999};
        s->mnuMoeilijk_Click();
        const auto klik = [s](int i) { s->cmdLetter_Click(i); };
        if (einde == "won") {
            fouten << speel(d, s, "game 5 mid-round", fouteLetters(s->spreekwoord()).mid(0, 2),
                            klik);
            fouten << speel(d, s, "game 5 won", juisteLetters(s->spreekwoord()), klik);
        } else {
            fouten << speel(d, s, "game 5 lost", fouteLetters(s->spreekwoord()), klik);
        }
        Diensten::verwijderSchermen();
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

void TextFitsTest::game6() {
    QStringList fouten;
    for (const QString einde : {"won", "lost"}) {
        Diensten d;
        auto* s = static_cast<game6::frmRaadwoord6*>(d.shell.openGame(6));
        if (einde == "won") fouten << toets(s, "game 6 opening");
        s->mnuNiveau_Click(7);  // the longest words
        const auto klik = [s](int i) { s->imgLetter_Click(i); };
        if (einde == "won") {
            fouten << speel(d, s, "game 6 mid-round", fouteLetters(s->woord()).mid(0, 2), klik);
            fouten << speel(d, s, "game 6 won", juisteLetters(s->woord()), klik);
        } else {
            fouten << speel(d, s, "game 6 lost", fouteLetters(s->woord()), klik);
        }
        Diensten::verwijderSchermen();
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

void TextFitsTest::game7() {
    QStringList fouten;
    {
        Diensten d;
        ui::Screen* kiezer = d.shell.openGame(7);
        fouten << toets(kiezer, "game 7 levels");
    }
    for (int niveau = 1; niveau <= 3; ++niveau) {
        for (const QString einde : {"won", "lost"}) {
            Diensten d;
            auto* s = game7::toonNiveau(d.shell.services(), niveau);
            const QString wat = QStringLiteral("game 7 level %1 ").arg(niveau);
            if (einde == "won") fouten << toets(s, wat + "opening");
            d.random.draws = {0.999};
            s->cmdStarten_Click();
            const QString woord = s->ronde().woord();
            const auto klik = [s](int i) { s->cmdLetter_Click(i); };
            if (einde == "won") {
                fouten << speel(d, s, wat + "mid-round", fouteLetters(woord).mid(0, 2), klik);
                fouten << speel(d, s, wat + "won", juisteLetters(woord), klik);
            } else {
                fouten << speel(d, s, wat + "lost", fouteLetters(woord), klik);
            }
            Diensten::verwijderSchermen();
        }
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

// Both tables full of long names and scores of four digits and more.
void TextFitsTest::topFiveTables() {
    Diensten d;
    QList<games::ScoreRecord> zes, zeven;
    for (int i = 0; i < games::kTopRows; ++i) {
        const QString naam = kLangeNaam.left(kLangeNaam.size() - i * 4);
        zes << games::ScoreRecord{naam, {88.0 - i, 12, 31320.0 - 1000 * i}};
        zeven << games::ScoreRecord{naam, {9990.0 - 1000 * i, 3}};
    }
    const QString map = d.paths.currentDirectory();
    QVERIFY(games::saveScoreRecords(map + '/' + game6::kScorebestand, zes, game6::kScoreIndeling));
    QVERIFY(games::saveScoreRecords(map + "/Raadwoord7.sco", zeven, games::ScoreLayout{2, 0}));

    QStringList fouten;
    auto* een = new game6::frmScore1(d.shell.services(), nullptr);
    een->showScreen();
    QCOMPARE(een->lblNaam[0]->text(), kLangeNaam);
    fouten << toets(een, "game 6 top 5");
    auto* twee = new game7::frmScore2(d.shell.services());
    twee->showScreen();
    QCOMPARE(twee->lblNaam[0]->text(), kLangeNaam);
    fouten << toets(twee, "game 7 top 5");
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

// The boxes over game 1's screen, filling a display of each size in turn.
void TextFitsTest::boxes() {
    if (alleBoxen().isEmpty()) QSKIP("the boxes are those the walks above met: run them first");
    QList<fakes::FakeDialogs::Input> vragen = alleVragen();
    {
        // The name question of games 6 and 7.
        Diensten d;
        d.shell.createMenu().Command[6]->click();
        QVERIFY(!d.dialogs.inputs.isEmpty());
        vragen << d.dialogs.inputs;
    }
    // One of each: the texts differ by a score or a word at most.
    QMap<QString, ui::MessageBox> boxen;
    for (const ui::MessageBox& box : alleBoxen()) boxen.insert(box.title + '|' + box.text, box);
    QMap<QString, fakes::FakeDialogs::Input> uniekeVragen;
    for (const auto& vraag : vragen) uniekeVragen.insert(vraag.title + '|' + vraag.prompt, vraag);

    Diensten d;
    ui::Screen* scherm = d.shell.openGame(1);
    QStringList fouten;
    for (const QSize maat : kMaten) {
        QScreen* display = beeldscherm(maat);
        QVERIFY2(display, "no display of the size; see displays.json");
        scherm->setGeometry(QRect(display->geometry().topLeft(), maat));
        for (int i = 0; i < 200 && scherm->screen() != display; ++i) QTest::qWait(5);
        QCOMPARE(scherm->screen(), display);
        const QString waar = QStringLiteral("at %1x%2, ").arg(maat.width()).arg(maat.height());
        for (const ui::MessageBox& box : boxen) {
            const auto mb = ui::QtDialogs::makeMessageBox(box, scherm);
            fouten << boxBevindingen(mb.get(), scherm, waar + "box " + box.title.trimmed());
        }
        for (const auto& vraag : uniekeVragen) {
            const auto ib = ui::QtDialogs::makeInputBox(vraag.prompt, vraag.title, scherm);
            fouten << boxBevindingen(ib.get(), scherm, waar + "question " + vraag.title.trimmed());
        }
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(gevonden(fouten)));
}

QTEST_MAIN(TextFitsTest)
#include "tst_text_fits.moc"
