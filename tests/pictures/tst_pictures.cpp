/*
 * Checks the game's picture files on disk. Shapes in free-standing GIFs must stay inside their
 * edges unless the scene goes on, readPicture must hold each GIF as 8-bit indexed colours with
 * unchanged pixels, and each named picture must read back in its format, size and transparency.
 * Placement tests map screen twips to picture pixels through the rectangle a picture is placed in,
 * and require alpha of exactly 255 where a piece should show. Prompt tests sample the line of
 * blinking text every 15 or 30 twips and need a contrast of at least 3 with every colour the text
 * takes.
 */
#include <QImage>
#include <QImageReader>
#include <QtTest>
#include <cmath>

#include "Contrast.h"
#include "resources/logo/VelmoLogo.h"
#include "ui/Image.h"

namespace {

// Pictures are drawn at twice their placed size: 15 twips per pixel, times two.
QSize drawnSize(int widthTwips, int heightTwips) {
    // lround rounds to the nearest pixel: 6000 x 7000 twips give 800 x 933 pixels, since 7000 × 2
    // / 15 is 933.3.
    return {int(std::lround(widthTwips * 2 / 15.0)), int(std::lround(heightTwips * 2 / 15.0))};
}

QString beeld(const QString& name) {
    // The folder macro is a string literal, joined to "/" at compile time.
    return QStringLiteral(RAADWOORD_BEELD_DIR "/") + name;
}

// The game draws its figure in screen twips over Galgje5.gif, placed at (240, 480), 4545 x 5760.
QPoint galgje5Pixel(const QImage& image, int screenX, int screenY) {
    // Subtracts the placement corner and scales by pixels over placed twips. At the 606 x 768 size
    // the gallows row expects, screen (3960, 1100) gives (3720 × 606 / 4545, 620 × 768 / 5760) =
    // (496, 82).
    return {int((screenX - 240) * image.width() / 4545.0),
            int((screenY - 480) * image.height() / 5760.0)};
}

using fakes::contrast;

// The edges of `frame` that a drawn pixel touches, as "t", "b", "l", "r". A pixel counts as
// drawn when it is opaque in a picture with transparency, or differs from the corner's colour in
// a picture drawn on a plain background.
bool seeThrough(const QImage& image) {
    // Returns at the first pixel under half alpha; a fully opaque picture costs a scan of every
    // pixel before it returns false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 128) return true;
    return false;
}

QString touchedEdges(const QImage& frame) {
    // ARGB32 gives pixel() one form for indexed GIFs and JPEGs alike, so alpha and colour compare
    // directly.
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    const bool transparent = seeThrough(image);
    // For opaque pictures, the top-left pixel stands for the plain background.
    const QRgb background = image.pixel(0, 0);
    const int w = image.width(), h = image.height();
    QString edges;
    auto note = [&](QChar edge, int x, int y) {
        const QRgb c = image.pixel(x, y);
        // Each letter is added once, in the order its edge is first touched, so "bl" and "lb" can
        // both occur; callers test letter by letter.
        if ((transparent ? qAlpha(c) >= 128 : c != background) && !edges.contains(edge))
            edges += edge;
    };
    // Both loops pass the corners, so one drawn corner pixel reports two edges.
    for (int x = 0; x < w; ++x) {
        note(u't', x, 0);
        note(u'b', x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        note(u'l', 0, y);
        note(u'r', w - 1, y);
    }
    return edges;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // A picture standing free on the screen shows every shape whole: a drawn pixel reaches an
    // edge only where the scene goes on beyond it, as ground running into its neighbour or a
    // rope hanging from the beam above. Pictures with a scene of their own fill every edge and
    // are left out.
    void shapesStayInsideTheEdges() {
        // Lists the edges each picture may touch. A picture missing here gets an empty string, so
        // any edge it touches fails it.
        const QHash<QString, QString> goesOn{
            {"bloemen2.gif", "b"},   {"bloemen3.gif", "b"},   {"galg0.gif", "bl"},
            {"galg1.gif", "bl"},     {"galg8.gif", "blr"},    {"hout2.gif", "l"},
            {"hout3.gif", "bl"},     {"hout4.gif", "b"},      {"planten.gif", "blr"},
            {"planten2.gif", "blr"}, {"schedel3.gif", "blr"}, {"strop.gif", "t"}};
        QStringList pictures;
        for (const char* dir : {RAADWOORD_BEELD_DIR, RAADWOORD_BEELD2_DIR})
            for (const QFileInfo& file :
                 QDir(QString::fromUtf8(dir)).entryInfoList({QStringLiteral("*.gif")}, QDir::Files))
                pictures << file.filePath();
        // Requiring more than three pictures keeps an empty or wrong folder from passing with
        // nothing checked.
        QVERIFY(pictures.size() > 3);
        for (const QString& path : pictures) {
            QImageReader reader(path);
            const QString name = QFileInfo(path).fileName();
            const bool animation = reader.imageCount() > 1;
            for (int frame = 0; reader.canRead(); ++frame) {
                const QImage image = reader.read();
                // A frame that fails to decode stops the test with the file's name.
                QVERIFY2(!image.isNull(), qPrintable(name));
                // A still picture without any see-through pixel is a scene of its own and is
                // skipped; every frame of an animation is checked, opaque or not.
                if (!animation && !seeThrough(image)) break;
                // Each touched edge must be among the picture's allowed letters. The message names
                // the frame so that a bad frame of an animation can be found.
                for (const QChar edge : touchedEdges(image))
                    QVERIFY2(goesOn.value(name).contains(edge),
                             qPrintable(QStringLiteral("%1, frame %2: a shape cut at edge %3")
                                            .arg(name)
                                            .arg(frame)
                                            .arg(edge)));
            }
        }
    }

    // A picture control holds a GIF as indices into its colours: a quarter of the memory,
    // the very same pixels.
    void gifsAreHeldSmallAndExact() {
        const QDir folder(QStringLiteral(RAADWOORD_BEELD_DIR));
        const QStringList gifs = folder.entryList({QStringLiteral("*.gif")}, QDir::Files);
        QVERIFY(!gifs.isEmpty());
        for (const QString& name : gifs) {
            // QImage's own reader gives the reference pixels that the indexed copy must match.
            const QImage decoded(folder.filePath(name));
            const QImage held = ui::readPicture(folder.filePath(name));
            // Only the GIFs of the first folder are checked here, each of which must come back as
            // Format_Indexed8.
            QVERIFY2(held.format() == QImage::Format_Indexed8, qPrintable(name));
            const auto painted = QImage::Format_ARGB32_Premultiplied;
            // Both sides go to one format, so an indexed image and a direct-colour one compare
            // pixel by pixel.
            QVERIFY2(held.convertToFormat(painted) == decoded.convertToFormat(painted),
                     qPrintable(name));
        }
    }

    // Each row gives the file, the format name the reader should report, the drawn size and
    // whether the image has an alpha channel; readsBackAtItsSize runs them. perkament.gif, for
    // one, must be 786 x 1090 pixels.
    void readsBackAtItsSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("menu") << "inbreker2.gif" << QByteArray("gif") << drawnSize(6000, 7000)
                              << false;
        QTest::newRow("help") << "perkament.gif" << QByteArray("gif") << drawnSize(5895, 8175)
                              << true;
        QTest::newRow("farewell") << "Galgje1.jpg" << QByteArray("jpeg") << drawnSize(6375, 6015)
                                  << false;
        QTest::newRow("opening") << "Galgje3.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415)
                                 << false;
        QTest::newRow("landscape")
            << "Galgje4.jpg" << QByteArray("jpeg") << drawnSize(4740, 6120) << false;
        QTest::newRow("gallows") << "Galgje5.gif" << QByteArray("gif") << drawnSize(4545, 5760)
                                 << true;
        QTest::newRow("radio") << "radio.gif" << QByteArray("gif") << drawnSize(4185, 1080) << true;
        QTest::newRow("series opening")
            << "Galgje5.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415) << false;
        QTest::newRow("series field")
            << "Galgje4.gif" << QByteArray("gif") << drawnSize(7860, 8295) << false;
        QTest::newRow("series field, dusk")
            << "Galgje4b.gif" << QByteArray("gif") << drawnSize(7860, 8295) << false;
        // The five gallows stages share 1695 x 6075 twips, which is 226 x 810 pixels.
        for (int stage = 1; stage <= 5; ++stage)
            QTest::newRow(qPrintable(QStringLiteral("stage %1").arg(stage)))
                << QStringLiteral("galg3d0%1.gif").arg(stage) << QByteArray("gif")
                << drawnSize(1695, 6075) << true;
        QTest::newRow("word end") << "Galgje1.gif" << QByteArray("gif") << drawnSize(7485, 5700)
                                  << true;
        QTest::newRow("score table")
            << "scores.gif" << QByteArray("gif") << drawnSize(11610, 8160) << false;
        QTest::newRow("game 3 opening")
            << "Galgje6.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415) << false;
        QTest::newRow("game 3 friend")
            << "Galgje2.gif" << QByteArray("gif") << drawnSize(1050, 1440) << true;
        QTest::newRow("keyboard") << "toetsenbord4.jpg" << QByteArray("jpeg")
                                  << drawnSize(12015, 4455) << false;
        QTest::newRow("word strip")
            << "Galgje6.gif" << QByteArray("gif") << drawnSize(6750, 1500) << false;
        // Every face is 585 x 675 twips, which is 78 x 90 pixels.
        for (const char* face : {"smiley1", "smiley2", "smiley3", "smiley3b", "smiley3c",
                                 "smiley3d", "smiley3e", "smiley3f", "smiley3g"})
            QTest::newRow(face) << QString(face) + ".gif" << QByteArray("gif")
                                << drawnSize(585, 675) << true;
        QTest::newRow("game 2 opening")
            << "Galgje2.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415) << false;
        QTest::newRow("game 2 meadow")
            << "Galgje9.jpg" << QByteArray("jpeg") << drawnSize(5655, 6225) << false;
        QTest::newRow("game 2 plants")
            << "planten.gif" << QByteArray("gif") << drawnSize(2445, 915) << true;
        QTest::newRow("game 2 flowers")
            << "bloemen.gif" << QByteArray("gif") << drawnSize(1005, 7815) << true;
        // The trains trein1b.gif to trein6b.gif are each 585 x 450 twips, which is 78 x 60 pixels.
        for (int n = 1; n <= 6; ++n)
            QTest::newRow(qPrintable(QStringLiteral("train %1").arg(n)))
                << QStringLiteral("trein%1b.gif").arg(n) << QByteArray("gif") << drawnSize(585, 450)
                << true;
    }

    // The five stages of the series game's gallows share one place, (2880, 1200), and one size;
    // every part, once drawn, stays where it was, and a stage adds only its own part.
    void gallowsStagesLineUp_data() {
        QTest::addColumn<QPoint>("screen");
        QTest::addColumn<int>("fromStage");  // the first stage showing it; 6: none
        QTest::newRow("post") << QPoint(3120, 4000) << 1;
        QTest::newRow("foot") << QPoint(3700, 6950) << 1;
        QTest::newRow("beam") << QPoint(3800, 1680) << 2;
        QTest::newRow("brace") << QPoint(3575, 2175) << 3;
        QTest::newRow("rope") << QPoint(4080, 2600) << 4;
        QTest::newRow("noose") << QPoint(4080, 3810) << 5;
        // Stage 6 never comes up in the loop, which runs from 1 to 5, so these points must stay
        // not fully opaque in all five pictures.
        QTest::newRow("inside the noose") << QPoint(4080, 3560) << 6;
        QTest::newRow("beside the post") << QPoint(3700, 4000) << 6;
    }

    void gallowsStagesLineUp() {
        QFETCH(QPoint, screen);
        QFETCH(int, fromStage);
        const QSize twips(1695, 6075);
        for (int stage = 1; stage <= 5; ++stage) {
            const QImage image(beeld(QStringLiteral("galg3d0%1.gif").arg(stage)));
            QVERIFY(!image.isNull());
            // For the post at (3120, 4000) in a 226 x 810 stage: 240 × 226 / 1695 = 32 and 2800 ×
            // 810 / 6075 = 373.3, so the pixel is (32, 373).
            const QPoint at(int((screen.x() - 2880) * image.width() / double(twips.width())),
                            int((screen.y() - 1200) * image.height() / double(twips.height())));
            // Alpha 255 must hold exactly from fromStage on; any alpha below 255 counts as not
            // showing.
            QVERIFY2((qAlpha(image.pixel(at)) == 255) == (stage >= fromStage),
                     qPrintable(QStringLiteral("stage %1").arg(stage)));
        }
    }

    void readsBackAtItsSize_game7_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("chooser") << "Galgje11.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415)
                                 << false;
        QTest::newRow("before the first word")
            << "Galgje12.jpg" << QByteArray("jpeg") << drawnSize(6150, 8400) << false;
        // Each piece is paired with the twips it is placed at, which give its expected pixel size.
        const QList<std::pair<QString, QSize>> pieces{
            {"hout4.gif", {855, 8295}},    {"hout2.gif", {4335, 735}},
            {"hout3.gif", {1815, 2175}},   {"strop2.gif", {1095, 3135}},
            {"strop.gif", {735, 1575}},    {"planten2.gif", {3465, 1170}},
            {"schedel3.gif", {2040, 1170}}};
        for (const auto& [file, twips] : pieces)
            QTest::newRow(qPrintable(file))
                << file << QByteArray("gif") << drawnSize(twips.width(), twips.height()) << true;
        // The mann stages are 6255 x 7260 twips, or 834 x 968 pixels; the man stages below, at
        // 4395 x 6135 twips, are 586 x 818.
        for (const char* file :
             {"mann01.gif", "mann02.gif", "mann03.gif", "mann04.gif", "mann05.gif"})
            QTest::newRow(file) << file << QByteArray("gif") << drawnSize(6255, 7260) << true;
        for (const char* file : {"man01.gif", "man02.gif", "man03.gif", "man04.gif", "man05.gif",
                                 "man06.gif", "man09.gif"})
            QTest::newRow(file) << file << QByteArray("gif") << drawnSize(4395, 6135) << true;
    }

    // Runs the shared check on readsBackAtItsSize_game7_data, the table that QFETCH reads while
    // this slot runs.
    void readsBackAtItsSize_game7() { readsBackAtItsSize(); }

    // The rope hangs whole inside its picture: the loop round the head is not cut flat at the
    // bottom, nor at either side.
    void game7RopeIsWhole() {
        const QImage image(beeld("strop2.gif"));
        QVERIFY(!image.isNull());
        // Every pixel of the bottom row and of both side columns must be under half alpha, so no
        // part of the rope is clipped there.
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, image.height() - 1)) < 128,
                     qPrintable(QString::number(x)));
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY2(qAlpha(image.pixel(0, y)) < 128, qPrintable(QString::number(y)));
            QVERIFY2(qAlpha(image.pixel(image.width() - 1, y)) < 128,
                     qPrintable(QString::number(y)));
        }
    }

    // Game 7 lays its gallows, rope, ground and figure stages out as separate pictures: each
    // point of the level screen is covered by the piece that should show there, and left free
    // by the ones that lie over it.
    void game7PiecesMeet_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QPoint>("screen");
        QTest::addColumn<bool>("opaque");
        // Rectangles are (x, y, width, height) in screen twips: figure12 serves the mann files,
        // figure3 the man files.
        const QRect rope(3720, 0, 1095, 3135), figure12(1320, 240, 6255, 7260),
            figure3(2160, 1320, 4395, 6135);
        QTest::newRow("post") << "hout4.gif" << QRect(120, 0, 855, 8295) << QPoint(540, 4000)
                              << true;
        QTest::newRow("beam") << "hout2.gif" << QRect(960, 0, 4335, 735) << QPoint(3000, 360)
                              << true;
        QTest::newRow("brace") << "hout3.gif" << QRect(840, 600, 1815, 2175) << QPoint(1650, 1700)
                               << true;
        // The rope picture is 146 x 418 pixels, so (4267, 1200) maps to (547 × 146 / 1095, 1200 ×
        // 418 / 3135) = (72, 160).
        QTest::newRow("rope under the beam") << "strop2.gif" << rope << QPoint(4267, 1200) << true;
        // The loop and its inside share one height and differ only in x, so the loop must be a
        // ring around an open middle.
        QTest::newRow("loop round the head") << "strop2.gif" << rope << QPoint(3847, 2720) << true;
        QTest::newRow("inside the loop") << "strop2.gif" << rope << QPoint(4267, 2720) << false;
        for (const char* file : {"mann05.gif", "mann01.gif"}) {
            QTest::newRow(qPrintable(QString(file) + " head in the loop"))
                << file << figure12 << QPoint(4267, 2720) << true;
            QTest::newRow(qPrintable(QString(file) + " leaves the rope free"))
                << file << figure12 << QPoint(4267, 1200) << false;
        }
        // From mann05 to mann02, each stage adds one part at a point the stage before left free.
        QTest::newRow("mann05 has no body yet")
            << "mann05.gif" << figure12 << QPoint(4267, 3900) << false;
        QTest::newRow("mann04 body") << "mann04.gif" << figure12 << QPoint(4267, 3900) << true;
        QTest::newRow("mann04 no arms yet")
            << "mann04.gif" << figure12 << QPoint(3387, 4350) << false;
        QTest::newRow("mann03 arms") << "mann03.gif" << figure12 << QPoint(3387, 4350) << true;
        QTest::newRow("mann03 no legs yet")
            << "mann03.gif" << figure12 << QPoint(3937, 6040) << false;
        QTest::newRow("mann02 legs") << "mann02.gif" << figure12 << QPoint(3937, 6040) << true;
        QTest::newRow("man09 head in the loop")
            << "man09.gif" << figure3 << QPoint(4267, 2720) << true;
        QTest::newRow("man05 left arm") << "man05.gif" << figure3 << QPoint(3387, 4350) << true;
        QTest::newRow("man05 no right arm")
            << "man05.gif" << figure3 << QPoint(5147, 4350) << false;
        QTest::newRow("man04 right arm") << "man04.gif" << figure3 << QPoint(5147, 4350) << true;
        QTest::newRow("man03 left leg") << "man03.gif" << figure3 << QPoint(3937, 6040) << true;
        QTest::newRow("man03 no right leg")
            << "man03.gif" << figure3 << QPoint(4597, 6040) << false;
        QTest::newRow("man02 right leg") << "man02.gif" << figure3 << QPoint(4597, 6040) << true;
        QTest::newRow("ground under the plants")
            << "planten2.gif" << QRect(1800, 7200, 3465, 1170) << QPoint(3500, 8200) << true;
        QTest::newRow("ground under the skull")
            << "schedel3.gif" << QRect(0, 7200, 2040, 1170) << QPoint(400, 8200) << true;
    }

    void game7PiecesMeet() {
        QFETCH(QString, file);
        QFETCH(QRect, placed);
        QFETCH(QPoint, screen);
        QFETCH(bool, opaque);
        const QImage image(beeld(file));
        QVERIFY(!image.isNull());
        // Maps the screen point through the row's own rectangle to a pixel, truncating toward
        // zero.
        const QPoint at(int((screen.x() - placed.x()) * image.width() / double(placed.width())),
                        int((screen.y() - placed.y()) * image.height() / double(placed.height())));
        // Only alpha 255 counts as opaque, so the soft rim of a piece counts as free.
        QCOMPARE(qAlpha(image.pixel(at)) == 255, opaque);
    }

    // The chooser's prompt blinks green and yellow over Galgje11.jpg, which the chooser places
    // at (-120, 0): the prompt's line at (3960, 5400), 7815 x 495, stays readable in both.
    void game7ChooserPromptStaysReadable() {
        const QImage image(beeld("Galgje11.jpg"));
        QVERIFY(!image.isNull());
        // Gives pixels per twip of the picture, 2/15 at the 1602-pixel width expected of
        // Galgje11.jpg.
        const double toPixel = image.width() / 12015.0;
        double worst = 100;
        for (int y = 5400; y < 5400 + 495; y += 15)
            for (int x = 3960; x < 3960 + 7815; x += 15) {
                // The picture starts 120 twips left of the screen edge, so screen x lies x + 120
                // twips into it.
                const QColor behind = image.pixelColor(int((x + 120) * toPixel), int(y * toPixel));
                // Both blink colours are tried at every sample, as the prompt shows each in turn.
                for (const QColor text : {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00)})
                    worst = std::min(worst, contrast(behind, text));
            }
        // Every point sampled, 15 twips apart across 7815 x 495, must reach at least 3 with both
        // blink colours.
        QVERIFY2(worst >= 3.0, qPrintable(QString::number(worst)));
    }

    void game5PicturesReadBack_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("game 5 opening")
            << "Galgje8.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415) << false;
        QTest::newRow("game 5 board")
            << "Galgje7.gif" << QByteArray("gif") << drawnSize(7185, 8055) << false;
        // galg0.gif and galg1.gif share 4140 x 5595 twips, which is 552 x 746 pixels; the six
        // stages that follow are 168 x 400.
        for (int n = 0; n <= 1; ++n)
            QTest::newRow(qPrintable(QStringLiteral("gallows %1").arg(n)))
                << QStringLiteral("galg%1.gif").arg(n) << QByteArray("gif") << drawnSize(4140, 5595)
                << true;
        for (int n = 2; n <= 7; ++n)
            QTest::newRow(qPrintable(QStringLiteral("stage %1").arg(n)))
                << QStringLiteral("galg%1.gif").arg(n) << QByteArray("gif") << drawnSize(1260, 3000)
                << true;
        QTest::newRow("fire place")
            << "galg8.gif" << QByteArray("gif") << drawnSize(1815, 555) << true;
        QTest::newRow("ghost") << "geest.gif" << QByteArray("gif") << drawnSize(4020, 2730) << true;
        QTest::newRow("flower row")
            << "bloemen2.gif" << QByteArray("gif") << drawnSize(3975, 1035) << true;
        QTest::newRow("flower strip")
            << "bloemen3.gif" << QByteArray("gif") << drawnSize(4260, 435) << true;
        QTest::newRow("skull") << "schedel.gif" << QByteArray("gif") << drawnSize(975, 1155)
                               << true;
        QTest::newRow("party skull")
            << "schedel2.gif" << QByteArray("gif") << drawnSize(1335, 1155) << true;
    }
    // Runs the shared check on game5PicturesReadBack_data, the table that QFETCH reads while this
    // slot runs.
    void game5PicturesReadBack() { readsBackAtItsSize(); }

    // Game 5 shows galg0.gif and galg1.gif stretched at (240, 240), the stages galg2.gif ..
    // galg7.gif at their own size from (3120, 1080), galg8.gif stretched at (2640, 5280), and the
    // fire at (2880, 4080) .. (4215, 5535): the rope meets the head, the parts meet each other,
    // and nothing but the stones stands where the fire burns.
    void game5StagesMeetTheGallows_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("screen");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("rope above the head") << "galg1.gif" << QPoint(3750, 1000) << true;
        QTest::newRow("no rope before the first wrong letter")
            << "galg0.gif" << QPoint(3750, 1000) << false;
        // galg0.gif is 552 x 746 pixels stretched over 4140 x 5595 twips, so (1150, 3000) maps to
        // (910 × 552 / 4140, 2760 × 746 / 5595) = (121, 368).
        QTest::newRow("post from the start") << "galg0.gif" << QPoint(1150, 3000) << true;
        QTest::newRow("ring at the rope's end") << "galg2.gif" << QPoint(3750, 1230) << true;
        QTest::newRow("face") << "galg2.gif" << QPoint(3750, 1540) << true;
        QTest::newRow("body under the chin") << "galg3.gif" << QPoint(3750, 1900) << true;
        QTest::newRow("left hand") << "galg4.gif" << QPoint(3230, 2760) << true;
        QTest::newRow("right hand") << "galg5.gif" << QPoint(4270, 2760) << true;
        QTest::newRow("left leg at the hip") << "galg6.gif" << QPoint(3620, 2900) << true;
        QTest::newRow("right shoe") << "galg7.gif" << QPoint(3970, 3800) << true;
        for (const char* file : {"galg0.gif", "galg1.gif"})
            QTest::newRow(qPrintable(QStringLiteral("fire free in %1").arg(file)))
                << file << QPoint(3550, 4800) << false;
        QTest::newRow("fire free above the stones") << "galg8.gif" << QPoint(3550, 5450) << false;
        // In galg8.gif, 242 x 74 pixels over 1815 x 555 twips, (3530, 5610) is pixel (118, 44), on
        // the stones, while (3550, 5450) is (121, 22), above them.
        QTest::newRow("stones under the fire") << "galg8.gif" << QPoint(3530, 5610) << true;
    }

    void game5StagesMeetTheGallows() {
        QFETCH(QString, file);
        QFETCH(QPoint, screen);
        QFETCH(bool, opaque);
        const QImage image(beeld(file));
        QVERIFY(!image.isNull());
        // A stage is drawn at its own size, so its twips are pixels × 7.5. galg2.gif, at 168 x 400
        // pixels, covers 1260 x 3000 twips, and the face at (3750, 1540) maps to (630 × 168 /
        // 1260, 460 × 400 / 3000) = (84, 61).
        QPoint corner(3120, 1080);  // a stage, at its own size: 7.5 twips a pixel
        QSizeF twips(image.width() * 7.5, image.height() * 7.5);
        if (file == "galg0.gif" || file == "galg1.gif") {
            corner = {240, 240};
            twips = {4140, 5595};
        } else if (file == "galg8.gif") {
            corner = {2640, 5280};
            twips = {1815, 555};
        }
        const QPoint at(int((screen.x() - corner.x()) * image.width() / twips.width()),
                        int((screen.y() - corner.y()) * image.height() / twips.height()));
        // A row whose point maps outside its picture fails here, before any pixel is read.
        QVERIFY(image.rect().contains(at));
        QCOMPARE(qAlpha(image.pixel(at)) == 255, opaque);
    }

    // Game 5's prompt blinks yellow and pink over the opening picture at (360, 1200).
    void game5PromptStaysReadable() {
        const QImage image(beeld("Galgje8.jpg"));
        QVERIFY(!image.isNull());
        const double toPixel = image.width() / 12015.0;
        double worst = 100;
        for (int y = 1200; y < 1200 + 855; y += 15)
            for (int x = 360; x < 360 + 10455; x += 15) {
                // No offset is added, so the picture is taken to start at the screen origin, with
                // the prompt's line covering 10455 x 855 twips from (360, 1200).
                const QColor behind = image.pixelColor(int(x * toPixel), int(y * toPixel));
                for (const QColor text : {QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xC0, 0xFF)})
                    worst = std::min(worst, contrast(behind, text));
            }
        QVERIFY2(worst >= 3.0, qPrintable(QString::number(worst)));
    }

    // Besides running on its own data table, this is called directly by two other slots; QFETCH in
    // it reads whichever table belongs to the test now running.
    void readsBackAtItsSize() {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QImageReader reader(beeld(file));
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        // On a decode failure, the reader's error text becomes the message.
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.hasAlphaChannel(), transparent);
        // A transparent picture must be fully clear at its top-left pixel, not merely carry an
        // alpha channel that happens to be opaque there.
        if (transparent) QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    // The rope ends where the head appears, the stage lies under the feet, and nothing of the
    // gallows covers the figure.
    void gallowsLeavesTheFigureFree_data() {
        QTest::addColumn<QPoint>("screen");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("rope above the head") << QPoint(3960, 1100) << true;
        QTest::newRow("beam") << QPoint(2000, 900) << true;
        QTest::newRow("post") << QPoint(1130, 3000) << true;
        QTest::newRow("stage under the feet") << QPoint(3960, 5100) << true;
        QTest::newRow("head") << QPoint(3700, 1700) << false;
        QTest::newRow("body") << QPoint(3967, 2900) << false;
        QTest::newRow("left hand") << QPoint(3360, 3190) << false;
        QTest::newRow("right hand") << QPoint(4560, 3190) << false;
        QTest::newRow("between the legs") << QPoint(3960, 4500) << false;
        QTest::newRow("left foot") << QPoint(3650, 4920) << false;
    }

    void gallowsLeavesTheFigureFree() {
        QFETCH(QPoint, screen);
        QFETCH(bool, opaque);
        const QImage image(beeld("Galgje5.gif"));
        QVERIFY(!image.isNull());
        const QPoint at = galgje5Pixel(image, screen.x(), screen.y());
        QCOMPARE(qAlpha(image.pixel(at)) == 255, opaque);
    }

    // Game 3 lays its keys over the keyboard picture (placed at (0, 3960)): every key stands on
    // a pale cap, and the strip where the instructions go stays dark.
    void keyboardCapsLieUnderTheKeys() {
        const QImage image(beeld("toetsenbord4.jpg"));
        QVERIFY(!image.isNull());
        // Maps screen twips to pixels of the keyboard picture, placed at (0, 3960) over 12015 x
        // 4455 twips, which is 1602 x 594 pixels at the size the table expects.
        const auto at = [&](int screenX, int screenY) {
            return QColor(image.pixel(int(screenX * image.width() / 12015.0),
                                      int((screenY - 3960) * image.height() / 4455.0)));
        };
        struct Row {
            int top, left, keys;
        };
        // Each row gives its top y, the x of its first key and its key count. Keys stand 600 twips
        // apart, so the second row's last key is at 1560 + 600 × 11 = 8160.
        for (const Row row : {Row{5400, 1440, 11}, Row{6000, 1560, 12}, Row{6600, 1800, 11}}) {
            for (int i = 0; i < row.keys; ++i) {
                const int x = row.left + 600 * i;
                // Just outside the key on its left and below it: the cap's rim shows there.
                for (const QPoint rim :
                     {QPoint(x - 20, row.top + 250), QPoint(x + 250, row.top + 515)}) {
                    const QColor c = at(rim.x(), rim.y());
                    // A cap counts as pale and warm: lightness over 170 and more red than blue.
                    QVERIFY2(
                        c.lightness() > 170 && c.red() > c.blue(),
                        qPrintable(QStringLiteral("no cap at (%1, %2)").arg(rim.x()).arg(rim.y())));
                }
            }
        }
        // Sixteen samples, at x from 600 to 11100 and y 4400, must each have lightness under 80.
        for (int x = 600; x < 11400; x += 700) QVERIFY(at(x, 4400).lightness() < 80);
    }

    // The hint blinks in yellow and green at (360, 480) on game 3's opening picture.
    void openingHintStaysReadable() {
        const QImage image(beeld("Galgje6.jpg"));
        QVERIFY(!image.isNull());
        const double toPixel = image.width() / 12015.0;
        double worst = 100;
        // Uses coarser 30-twip steps over the hint's 5640 x 420 twips.
        for (int y = 480; y < 900; y += 30)
            for (int x = 360; x < 6000; x += 30) {
                const QColor behind = image.pixelColor(int(x * toPixel), int(y * toPixel));
                for (const QColor text : {QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0x00)})
                    worst = std::min(worst, contrast(behind, text));
            }
        QVERIFY2(worst >= 3.0, qPrintable(QString::number(worst)));
    }
    // Game 2's prompt blinks dark blue and red over the opening picture at (240, 720): every
    // pixel behind its line keeps a contrast of 3:1 with both colours.
    void game2PromptStaysReadable() {
        const QImage image(beeld("Galgje2.jpg"));
        QVERIFY(!image.isNull());
        const double toPixel = image.width() / 12015.0;
        double worst = 100;
        for (int y = 720; y < 720 + 495; y += 15)
            for (int x = 240; x < 240 + 9600; x += 15) {
                const QColor behind = image.pixelColor(int(x * toPixel), int(y * toPixel));
                // Checks three colours, two reds and the dark blue, each of which must reach 3:1.
                for (const QColor text :
                     {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xC0), QColor(0xC0, 0x00, 0x00)})
                    worst = std::min(worst, contrast(behind, text));
            }
        QVERIFY2(worst >= 3.0, qPrintable(QString::number(worst)));
    }

    // Game 1's hint "Klik in het menu op 'Starten'." blinks red and dark blue over the opening
    // picture at (600, 600), Arial 18 bold: about 4900 twips wide, more with a wider Arial.
    void game1HintStaysReadable() {
        const QImage image(beeld("Galgje3.jpg"));
        QVERIFY(!image.isNull());
        const double toPixel = image.width() / 12015.0;
        double worst = 100;
        // where records the first sample that reached the lowest contrast, which the failure
        // message then names.
        QPoint where;
        for (int y = 600; y < 600 + 495; y += 15)
            for (int x = 600; x < 600 + 5700; x += 15) {
                const QColor behind = image.pixelColor(int(x * toPixel), int(y * toPixel));
                for (const QColor text : {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xC0)}) {
                    if (contrast(behind, text) < worst) {
                        worst = contrast(behind, text);
                        where = {x, y};
                    }
                }
            }
        QVERIFY2(
            worst >= 3.0,
            qPrintable(QStringLiteral("%1 at (%2, %3)").arg(worst).arg(where.x()).arg(where.y())));
    }

    void logoIsStoredInTheProgram() {
        // The logo comes from resources and must be 432 x 296 pixels, the drawn size of 3240 x
        // 2220 twips.
        const QPixmap logo = resources::velmoLogo();
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.size(), drawnSize(3240, 2220));
    }
};

// QTEST_MAIN rather than the GUI-less form, since a QPixmap needs a GUI application.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
