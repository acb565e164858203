// Game 3's scenes: Galgje6.jpg covers the whole screen before "Starten", with a dark sign at
// the top left where the hint blinks in yellow and green; Galgje2.gif stands on its grass at
// (7800, 6240); Galgje6.gif is the strip under the word area; the speech bubble is stored in
// the program.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

const QColor kSign(0x1F, 0x2A, 0x5C);
const QColor kTileColours[] = {QColor(0xFF, 0x6B, 0x6B), QColor(0xFF, 0xD9, 0x3D),
                               QColor(0x6B, 0xCB, 0x77), QColor(0x4D, 0x96, 0xFF),
                               QColor(0xC7, 0x7D, 0xFF), QColor(0xFF, 0x9F, 0x45)};

void hintSign(QPainter& p) {
    // Hung from the top edge on two ropes; its plain face holds the blinking hint.
    for (qreal x : {900.0, 5700.0}) rope(p, QPointF(x, -40), QPointF(x, 330), 60);
    outlined(p, roundedRect(QRectF(180, 300, 6300, 780), 110), kSign, kLine * 1.3);
}

void computer(QPainter& p) {
    // The screen shows a word still to be found.
    outlined(p, roundedRect(QRectF(7650, 4300, 1500, 500), 60), QColor(0xB8, 0xC0, 0xD8));
    outlined(p, roundedRect(QRectF(8050, 3900, 700, 500), 40), QColor(0xB8, 0xC0, 0xD8));
    outlined(p, roundedRect(QRectF(6000, 1700, 4800, 2350), 180), QColor(0xD8, 0xDE, 0xEE));
    outlined(p, roundedRect(QRectF(6250, 1920, 4300, 1900), 120), QColor(0x2B, 0x3A, 0x67));
    const QString word = QStringLiteral("K_T");
    for (int i = 0; i < word.size(); ++i) {
        const QPointF at(7300 + i * 1100, 2870);
        if (word.at(i) == u'_')
            line(p, at + QPointF(-330, 380), at + QPointF(330, 380), QColor(0xFF, 0xFF, 0x60), 90);
        else
            outlinedText(p, word.mid(i, 1), boldFont(1000), at, QColor(0xFF, 0xFF, 0x60), 0);
    }
    outlined(p, ellipse(QPointF(10500, 3950), 45, 45), QColor(0x6B, 0xFF, 0x8A), kLine * 0.5);

    // The keyboard in front of it, with a few bright keys.
    outlined(p, roundedRect(QRectF(5600, 5050, 5600, 1000), 140), QColor(0x2B, 0x3A, 0x67));
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 14; ++col) {
            const QRectF key(5780 + row * 120 + col * 360, 5160 + row * 280, 300, 220);
            if (key.right() > 11080) continue;
            const bool bright = (col + row * 5) % 7 == 2;
            outlined(p, roundedRect(key, 40),
                     bright ? kTileColours[n++ % 6] : QColor(0xE4, 0xE8, 0xF2), kLine * 0.5);
        }
}

}  // namespace

void drawKeyboardScene(QPainter& p) {
    const QRectF all(0, 0, 12015, 8415);
    Dice dice(33);

    sky(p, all, QColor(0x6C, 0xC4, 0xF5), QColor(0xDD, 0xF4, 0xFF));
    sun(p, QPointF(11150, 900), 480);
    cloud(p, QPointF(8300, 800), 1700);
    hill(p, QRectF(-2000, 5200, 9500, 4000), 5600, QColor(0x9B, 0xD8, 0x6A));
    hill(p, QRectF(5000, 5000, 9000, 4000), 5400, QColor(0x86, 0xCC, 0x5A));
    QPainterPath front;
    front.moveTo(-50, 6900);
    front.cubicTo(3000, 6600, 7500, 7050, 12100, 6700);
    front.lineTo(12100, 8500);
    front.lineTo(-50, 8500);
    front.closeSubpath();
    outlined(p, front, QColor(0x5C, 0xBE, 0x45), kLine, QColor(0x3C, 0x8E, 0x2E));
    grassTufts(p, QRectF(0, 7100, 12015, 1300), 60, QColor(0x3E, 0x9A, 0x34), dice);

    hintSign(p);

    // The gallows with a cheerful figure waiting for the first word.
    gallows(p, {.postFoot = {1500, 7000},
                .postWidth = 360,
                .topY = 1700,
                .beamEndX = 4300,
                .ropeX = 3700,
                .ropeEndY = 2500});
    happyFigure(p, QPointF(3330, 2500), 0.95, true);

    computer(p);

    // Letter blocks spelling the game's title in the grass.
    const QString title = QStringLiteral("RAADWOORD");
    for (int i = 0; i < title.size(); ++i)
        letterTile(p, QPointF(700 + i * 720, 7700 + (i % 2 ? 80 : -40)), 640, title.mid(i, 1),
                   kTileColours[i % 6], i % 2 ? 5 : -4);
    letterTile(p, QPointF(10500, 7500), 900, QStringLiteral("3"), QColor(0xFF, 0xD9, 0x3D), 6);
    flowers(p,
            {QPointF(9300, 8100), QPointF(11600, 8150), QPointF(7000, 7300), QPointF(8000, 8250)},
            190);
}

void drawKeyboardFriend(QPainter& p) {
    // A small figure waving from the grass, with a letter balloon.
    balloon(p, QPointF(830, 330), 190, QColor(0xFF, 0x4D, 0x4D), QStringLiteral("A"),
            QPointF(640, 760));
    // Small enough that the shoes stand inside the picture.
    happyFigure(p, QPointF(260, 140), 0.3, true);
}

void drawWordStrip(QPainter& p) {
    const QRectF all(0, 0, 6750, 1500);
    Dice dice(7);
    sky(p, all, QColor(0xC8, 0xEC, 0xFF), QColor(0xF0, 0xFA, 0xFF));
    QPainterPath grass;
    grass.moveTo(-50, 1050);
    grass.cubicTo(2000, 920, 4500, 1120, 6800, 980);
    grass.lineTo(6800, 1550);
    grass.lineTo(-50, 1550);
    grass.closeSubpath();
    outlined(p, grass, QColor(0x6B, 0xC8, 0x4E), kLine * 0.8, QColor(0x3C, 0x8E, 0x2E));
    grassTufts(p, QRectF(0, 1150, 6750, 330), 30, QColor(0x3E, 0x9A, 0x34), dice);
    const QString word = QStringLiteral("ZOEK");
    for (int i = 0; i < word.size(); ++i)
        letterTile(p, QPointF(2350 + i * 620, 820 + (i % 2 ? 30 : -20)), 520, word.mid(i, 1),
                   kTileColours[i + 1], i % 2 ? 5 : -5);
    flowers(p, {QPointF(600, 1250), QPointF(1300, 1350), QPointF(5200, 1300), QPointF(6100, 1220)},
            150);
    cloud(p, QPointF(900, 380), 900);
    sun(p, QPointF(6250, 360), 200);
}

void drawSpeechBubble(QPainter& p) {
    // The round part holds the game's text; the tail points left, at the figure's face.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(330, 30, 1365, 600), 260, 260);
    QPainterPath tail;
    tail.moveTo(420, 200);
    tail.lineTo(25, 110);
    tail.lineTo(480, 400);
    tail.closeSubpath();
    outlined(p, bubble.united(tail), Qt::white, 30, QColor(0x00, 0x00, 0x80));
}

}  // namespace pictures
