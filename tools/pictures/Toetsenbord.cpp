// toetsenbord4.jpg, game 3's keyboard, placed at (0, 3960). The game lays its letter keys and
// blank keys over the key caps drawn here, so the caps are drawn in screen twips and must stay
// where the game puts its keys: rows at y 5400, 6000 and 6600, 600 twips apart within a row.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

constexpr qreal kTop = 3960;  // where the picture stands on the screen
constexpr qreal kKey = 495;   // the game's key
constexpr qreal kRing = 45;   // the cap shows this much around the game's key
const QColor kBody(0x2B, 0x3A, 0x67);
const QColor kCap(0xE4, 0xE8, 0xF2);
const QColor kLetterCap(0xFF, 0xF3, 0xB0);

// A key cap seen from above: a darker skirt below the face, a caption when it has one.
void cap(QPainter& p, const QRectF& face, const QColor& colour, const QString& caption = {},
         qreal textSize = 150) {
    outlined(p, roundedRect(face.translated(0, 55), 70), colour.darker(150), kLine * 0.7);
    outlined(p, roundedRect(face, 70), colour, kLine * 0.7);
    if (!caption.isEmpty())
        outlinedText(p, caption, boldFont(textSize), face.center(), kInk.lighter(150), 0);
}

// A cap the game covers with one of its keys, at the key's top-left corner.
void gameCap(QPainter& p, qreal x, qreal y) {
    cap(p, QRectF(x - kRing, y - kRing, kKey + 2 * kRing, kKey + 2 * kRing), kLetterCap);
}

// A cap of the same size in a row, with a caption of its own.
void rowCap(QPainter& p, qreal x, qreal y, const QString& caption) {
    cap(p, QRectF(x - kRing, y - kRing, kKey + 2 * kRing, kKey + 2 * kRing), kCap, caption);
}

void wideCap(QPainter& p, qreal left, qreal right, qreal y, const QString& caption) {
    cap(p, QRectF(left, y - kRing, right - left, kKey + 2 * kRing), kCap, caption, 130);
}

}  // namespace

void drawKeyboard(QPainter& p) {
    // The desk under the keyboard, then the keyboard's body.
    sky(p, QRectF(0, 0, 12015, 4455), QColor(0xF5, 0xC9, 0x8E), QColor(0xD9, 0x9A, 0x5B));
    p.translate(0, -kTop);
    outlined(p, roundedRect(QRectF(150, kTop + 90, 11715, 4230), 260), kBody, kLine * 1.4);
    // The strip where the game writes its instructions stays plain and dark.
    outlined(p, roundedRect(QRectF(300, 4170, 11415, 470), 120), kBody.darker(125), 0);

    // Number row.
    const QString digits = QStringLiteral("1234567890");
    rowCap(p, 540, 4800, QStringLiteral("²"));
    for (int i = 0; i < digits.size(); ++i) rowCap(p, 1140 + 600 * i, 4800, digits.mid(i, 1));
    rowCap(p, 7140, 4800, QStringLiteral(")"));
    rowCap(p, 7740, 4800, QStringLiteral("-"));
    wideCap(p, 8295, 9795, 4800, QStringLiteral("\u2190"));

    // The letter rows: the game's keys stand on the pale caps.
    for (int i = 0; i < 11; ++i) gameCap(p, 1440 + 600 * i, 5400);
    for (int i = 0; i < 12; ++i) gameCap(p, 1560 + 600 * i, 6000);
    for (int i = 0; i < 11; ++i) gameCap(p, 1800 + 600 * i, 6600);
    wideCap(p, 300, 1350, 5400, QStringLiteral("Tab"));
    rowCap(p, 8040, 5400, QStringLiteral("$"));
    wideCap(p, 300, 1470, 6000, QStringLiteral("Caps"));
    wideCap(p, 300, 1110, 6600, QStringLiteral("Shift"));
    rowCap(p, 1200, 6600, QStringLiteral("<"));
    wideCap(p, 8355, 9795, 6600, QStringLiteral("Shift"));
    // The tall Enter key beside the two upper letter rows.
    cap(p, QRectF(8760, 5355, 1035, 1140), kCap, QStringLiteral("Enter"), 130);

    // Bottom row with the space bar.
    wideCap(p, 300, 1110, 7200, QStringLiteral("Ctrl"));
    wideCap(p, 1170, 1980, 7200, QStringLiteral("Alt"));
    wideCap(p, 2040, 7380, 7200, QString());
    wideCap(p, 7440, 8340, 7200, QStringLiteral("Alt Gr"));
    wideCap(p, 8400, 9210, 7200, QStringLiteral("Ctrl"));

    // Arrow keys and three little lights.
    rowCap(p, 10665, 6600, QStringLiteral("\u2191"));
    rowCap(p, 10065, 7200, QStringLiteral("\u2190"));
    rowCap(p, 10665, 7200, QStringLiteral("\u2193"));
    rowCap(p, 11265, 7200, QStringLiteral("\u2192"));
    const QColor lights[] = {QColor(0x6B, 0xFF, 0x8A), QColor(0xFF, 0xD9, 0x3D),
                             QColor(0x6B, 0xFF, 0x8A)};
    for (int i = 0; i < 3; ++i)
        outlined(p, ellipse(QPointF(10350 + i * 480, 5000), 80, 80), lights[i], kLine * 0.6);
    // A smiling sticker in the free corner, and a little star.
    sun(p, QPointF(10980, 5900), 260);
    star(p, QPointF(9300, 7980), 110, QColor(0xFF, 0xD9, 0x3D));
}

}  // namespace pictures
