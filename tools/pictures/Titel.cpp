// Galgje3.jpg covers game 1's whole screen before the first word. The blinking hint ("Klik in
// het menu op 'Starten'.", bold, red and dark blue by turns) stands at (600, 600): a light, calm
// board lies behind it so that both of its colours stay readable.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

// The nearer front field is drawn after both hills, so it covers their lower parts.
void meadow(QPainter& p, Dice& dice) {
    hill(p, QRectF(-2000, 5000, 9000, 4000), 5450, QColor(0x9B, 0xD8, 0x6A));
    hill(p, QRectF(5200, 4800, 9000, 4000), 5150, QColor(0x86, 0xCC, 0x5A));
    QPainterPath front;
    // The field reaches 50 past the left edge, to x 12100 on the right and to y 8500 at the
    // bottom. These edges all lie outside the 12015 × 8415 picture, so only the curved top edge
    // shows.
    front.moveTo(-50, 6600);
    front.cubicTo(3000, 6300, 7500, 6750, 12100, 6400);
    front.lineTo(12100, 8500);
    front.lineTo(-50, 8500);
    front.closeSubpath();
    outlined(p, front, QColor(0x5C, 0xBE, 0x45), kLine, QColor(0x3C, 0x8E, 0x2E));
    grassTufts(p, QRectF(0, 6900, 12015, 1500), 70, QColor(0x3E, 0x9A, 0x34), dice);
}

void hintBoard(QPainter& p) {
    const QRectF board(300, 330, 6300, 1000);
    p.save();
    p.setPen(Qt::NoPen);
    // The shadow is the same shape moved by (70, 80), filled with blue at alpha 60 of 255. The
    // save and restore keep this pen and brush from affecting later drawing.
    p.setBrush(QColor(0x2A, 0x6E, 0xB0, 60));
    p.drawPath(roundedRect(board.translated(70, 80), 260));
    p.restore();
    // The board spans x 300 to 6600 and y 330 to 1330, so it encloses the hint's position at (600,
    // 600).
    outlined(p, roundedRect(board, 260), QColor(0xFF, 0xFB, 0xEA), kLine, QColor(0x9C, 0xC4, 0xE4));
}

void titleTiles(QPainter& p) {
    const QString word = QStringLiteral("GALGJE");
    const QColor faces[] = {QColor(0xFF, 0x6B, 0x6B), QColor(0xFF, 0xD9, 0x3D),
                            QColor(0x6B, 0xCB, 0x77), QColor(0x4D, 0x96, 0xFF),
                            QColor(0xC7, 0x7D, 0xFF), QColor(0xFF, 0x9F, 0x45)};
    // The six letters match the six face colours one to one. The tiles are 960 apart, odd tiles
    // sit 90 lower and even ones 60 higher, and the last argument changes with them.
    for (int i = 0; i < word.size(); ++i)
        letterTile(p, QPointF(1000 + i * 960, 2950 + (i % 2 ? 90 : -60)), 880, word.mid(i, 1),
                   faces[i], i % 2 ? 6 : -5);
}

void hiddenWord(QPainter& p) {
    // Seven question marks on a shelf: the word the child will guess.
    woodBeam(p, roundedRect(QRectF(700, 4690, 5300, 230), 60), false, 70);
    // Seven tiles are placed 720 apart, from x 1080 to 5400, above the shelf that spans x 700 to
    // 6000.
    for (int i = 0; i < 7; ++i)
        letterTile(p, QPointF(1080 + i * 720, 4330), 580, QStringLiteral("?"),
                   QColor(0xFF, 0xFF, 0xFF));
}

void questionSign(QPainter& p, QPointF ropeEnd) {
    // The board hangs below the rope end and is centred on it: 960 wide and 900 tall.
    const QRectF board(ropeEnd.x() - 480, ropeEnd.y(), 960, 900);
    // The two strings run from the rope end to points 120 in from the board's top corners. They
    // are drawn before the rotation, so they stay straight.
    line(p, ropeEnd, board.topLeft() + QPointF(120, 60), kInk, 40);
    line(p, ropeEnd, board.topRight() + QPointF(-120, 60), kInk, 40);
    p.save();
    p.translate(board.center());
    p.rotate(-4);
    // Moving to the centre, rotating, and moving back tilts the board by -4° about its own centre
    // instead of about the picture's origin.
    p.translate(-board.center());
    woodBeam(p, roundedRect(board, 90), false, 150);
    outlinedText(p, QStringLiteral("?"), boldFont(760), board.center(), QColor(0xFF, 0x4D, 0x4D));
    p.restore();
}

}  // namespace

void drawTitleScene(QPainter& p) {
    const QRectF all(0, 0, 12015, 8415);
    Dice dice(3);

    sky(p, all, QColor(0x58, 0xB4, 0xF2), QColor(0xD2, 0xF0, 0xFF));
    sun(p, QPointF(10950, 1250), 620);
    cloud(p, QPointF(7800, 1000), 1900);
    cloud(p, QPointF(4200, 1900), 1300);
    meadow(p, dice);
    // The hint board is drawn after the meadow, so nothing else lies under the hint.
    hintBoard(p);

    gallows(p, {.postFoot = {7900, 6550},
                .postWidth = 380,
                .topY = 2000,
                .beamEndX = 9750,
                .ropeX = 9230,
                .ropeEndY = 3050});
    // The sign hangs from the same point as the gallows' ropeEndY and ropeX.
    questionSign(p, QPointF(9230, 3050));
    bird(p, QPointF(8500, 1930), QColor(0xFF, 0x7A, 0xB8));

    happyFigure(p, QPointF(10200, 3000), 0.88, true);

    // Balloons tied to the post.
    const QPointF knot(7700, 4700);
    // All three balloons share the knot at (7700, 4700), so their strings meet at one point.
    balloon(p, QPointF(6950, 2250), 390, QColor(0xFF, 0x4D, 0x4D), QStringLiteral("?"), knot);
    balloon(p, QPointF(6700, 3850), 300, QColor(0xB0, 0x5C, 0xFF), QStringLiteral("?"), knot);
    balloon(p, QPointF(7300, 3200), 340, QColor(0x3D, 0x8B, 0xFF), QStringLiteral("?"), knot);

    titleTiles(p);
    hiddenWord(p);

    // Building blocks and flowers in the grass.
    letterTile(p, QPointF(900, 7550), 700, QStringLiteral("A"), QColor(0xFF, 0xD9, 0x3D), -4);
    // The A, B and C blocks are placed in the grass below the field's top edge near y 6600.
    letterTile(p, QPointF(1720, 7600), 700, QStringLiteral("B"), QColor(0x6B, 0xCB, 0x77), 5);
    letterTile(p, QPointF(1300, 6900), 700, QStringLiteral("C"), QColor(0x4D, 0x96, 0xFF), -2);
    flowers(p,
            {QPointF(3000, 7700), QPointF(4300, 8100), QPointF(5600, 7500), QPointF(6900, 8050),
             QPointF(8800, 7650), QPointF(10300, 8000), QPointF(11500, 7400), QPointF(2500, 8200)},
            200);
}

}  // namespace pictures
