// The pictures of game 6. The gallows background, its five stages and the picture shown where
// the letters stood are drawn in screen twips, so they meet where the screen places them.

#include <cmath>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

const QColor kWoodFront(0xC8, 0x84, 0x3C);
const QColor kWoodTop(0xE8, 0xB0, 0x68);
const QColor kWoodSide(0x92, 0x58, 0x22);
const QColor kRope(0xE0, 0xBE, 0x72);

// The depth of the gallows' beams, drawn up and to the right.
constexpr QPointF kDepth(110, -75);

// A wooden block seen from the front, with its top and right side.
void block(QPainter& p, const QRectF& front) {
    QPolygonF top;
    top << front.topLeft() << front.topLeft() + kDepth << front.topRight() + kDepth
        << front.topRight();
    QPolygonF side;
    side << front.topRight() << front.topRight() + kDepth << front.bottomRight() + kDepth
         << front.bottomRight();
    QPainterPath topPath, sidePath;
    topPath.addPolygon(top);
    topPath.closeSubpath();
    sidePath.addPolygon(side);
    sidePath.closeSubpath();
    outlined(p, sidePath, kWoodSide, kLine * 0.8);
    outlined(p, topPath, kWoodTop, kLine * 0.8);
    woodBeam(p, roundedRect(front, 12), front.height() > front.width(), 70);
}

// A beam from one point to another, `width` thick, with its depth.
void slantedBeam(QPainter& p, QPointF from, QPointF to, qreal width) {
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF n = QPointF(-along.y(), along.x()) / length * (width / 2);
    QPolygonF front;
    front << from + n << to + n << to - n << from - n;
    QPolygonF back;
    back << from - n << to - n << to - n + kDepth << from - n + kDepth;
    QPainterPath frontPath, backPath;
    frontPath.addPolygon(front);
    frontPath.closeSubpath();
    backPath.addPolygon(back);
    backPath.closeSubpath();
    outlined(p, backPath, kWoodTop, kLine * 0.8);
    outlined(p, frontPath, kWoodFront, kLine * 0.8);
}

// The gallows in screen twips: stage 1 the foot and the post, 2 the beam, 3 the brace, 4 the
// rope, 5 the noose with a crow on the beam.
void gallows3d(QPainter& p, int stage) {
    p.translate(-2880, -1200);
    block(p, QRectF(2930, 6760, 1380, 330));  // the foot
    block(p, QRectF(3000, 1560, 250, 5200));  // the post
    if (stage >= 2) block(p, QRectF(3000, 1560, 1290, 230));
    if (stage >= 3) slantedBeam(p, QPointF(3250, 2560), QPointF(3900, 1790), 150);
    if (stage >= 4) rope(p, QPointF(4080, 1790), QPointF(4080, 3300), 70);
    if (stage >= 5) {
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 70 + kLine * 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QPointF(4080, 3560), 150, 250);
        p.setPen(QPen(kRope, 70, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QPointF(4080, 3560), 150, 250);
        p.restore();
        for (int coil = 0; coil < 3; ++coil)
            outlined(p, roundedRect(QRectF(4015, 3120 + coil * 65, 130, 58), 26), kRope,
                     kLine * 0.6);
        // A curious crow on the beam, small enough that its head stays inside the picture.
        p.save();
        p.translate(3560, 1430);
        p.scale(0.7, 0.7);
        outlined(p, ellipse({0, 0}, 190, 140), QColor(0x3A, 0x3A, 0x52));
        outlined(p, ellipse({150, -120}, 100, 95), QColor(0x3A, 0x3A, 0x52));
        QPainterPath beak;
        beak.moveTo(235, -140);
        beak.lineTo(360, -105);
        beak.lineTo(235, -75);
        beak.closeSubpath();
        outlined(p, beak, QColor(0xFF, 0xB0, 0x20), kLine * 0.6);
        outlined(p, ellipse({175, -135}, 34, 38), Qt::white, kLine * 0.4);
        outlined(p, ellipse({185, -130}, 15, 18), kInk, 0);
        p.restore();
    }
}

// Sky, hills and a path; `dusk` after the first wrong letter: a grey-lilac sky and a rain cloud.
void field(QPainter& p, bool dusk) {
    p.translate(-120, -120);
    const QRectF area(120, 120, 7860, 8295);
    if (dusk)
        sky(p, area, QColor(0xC8, 0xBC, 0xE6), QColor(0xF4, 0xDC, 0xD0));
    else
        sky(p, area, QColor(0x9E, 0xD4, 0xFF), QColor(0xE8, 0xF6, 0xFF));
    if (dusk) {
        cloud(p, QPointF(1500, 900), 1900);
        cloud(p, QPointF(5200, 700), 1500);
        for (int i = 0; i < 7; ++i)
            line(p, QPointF(900 + i * 180, 1400), QPointF(840 + i * 180, 1650),
                 QColor(0x6A, 0x8C, 0xD0), 30);
    } else {
        sun(p, QPointF(1100, 1000), 420);
        cloud(p, QPointF(5400, 900), 1500);
    }
    hill(p, QRectF(120, 6200, 5200, 2300), 6500,
         dusk ? QColor(0x7C, 0xB0, 0x5E) : QColor(0x8E, 0xD0, 0x64));
    hill(p, QRectF(3800, 6500, 4200, 2000), 6800,
         dusk ? QColor(0x6A, 0xA0, 0x50) : QColor(0x7A, 0xC4, 0x54));
    p.fillRect(QRectF(120, 7080, 7860, 1340),
               dusk ? QColor(0x70, 0xA8, 0x52) : QColor(0x84, 0xC8, 0x5A));
    line(p, QPointF(120, 7080), QPointF(7980, 7080), QColor(0x4E, 0x86, 0x3A), 40);
    Dice dice(dusk ? 61 : 6);
    grassTufts(p, QRectF(200, 7200, 7600, 1100), 26, QColor(0x4E, 0x96, 0x3A), dice);
    flowers(p,
            {QPointF(800, 7900), QPointF(1600, 8150), QPointF(5200, 7950), QPointF(6500, 8200),
             QPointF(7300, 7800)},
            170);
}

// A friendly ghost: a white drop with a wavy hem, big eyes and a smile.
void ghost(QPainter& p, QPointF centre, qreal size, qreal lean) {
    p.save();
    p.translate(centre);
    p.rotate(lean);
    const qreal w = size * 0.42;
    QPainterPath body;
    body.moveTo(-w, size * 0.15);
    body.cubicTo(-w, -size * 0.6, w, -size * 0.6, w, size * 0.15);
    body.lineTo(w, size * 0.5);
    for (int i = 0; i < 4; ++i) {
        const qreal x0 = w - i * w / 2;
        body.quadTo(x0 - w / 8, size * 0.62, x0 - w / 4, size * 0.5);
        body.quadTo(x0 - w * 3 / 8, size * 0.38, x0 - w / 2, size * 0.5);
    }
    body.closeSubpath();
    outlined(p, body, QColor(0xFA, 0xFA, 0xFF));
    outlined(p, ellipse(QPointF(-w * 0.35, -size * 0.08), w * 0.16, w * 0.22), kInk, 0);
    outlined(p, ellipse(QPointF(w * 0.35, -size * 0.08), w * 0.16, w * 0.22), kInk, 0);
    outlined(p, ellipse(QPointF(-w * 0.6, size * 0.1), w * 0.14, w * 0.08),
             QColor(0xFF, 0xA0, 0xB0), 0);
    outlined(p, ellipse(QPointF(w * 0.6, size * 0.1), w * 0.14, w * 0.08), QColor(0xFF, 0xA0, 0xB0),
             0);
    QPainterPath smile;
    smile.moveTo(-w * 0.3, size * 0.1);
    smile.quadTo(0, size * 0.3, w * 0.3, size * 0.1);
    p.setPen(QPen(kInk, size * 0.035, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

void pumpkin(QPainter& p, QPointF centre, qreal size) {
    const QColor orange(0xFF, 0x8C, 0x1A);
    outlined(p,
             roundedRect(QRectF(centre.x() - size * 0.06, centre.y() - size * 0.62, size * 0.12,
                                size * 0.25),
                         size * 0.04),
             QColor(0x5A, 0x8A, 0x2A));
    for (qreal dx : {-0.3, 0.3, 0.0})
        outlined(p, ellipse(centre + QPointF(dx * size, 0), size * 0.38, size * 0.45), orange);
    QPolygonF eye1, eye2;
    eye1 << centre + QPointF(-size * 0.25, -size * 0.05)
         << centre + QPointF(-size * 0.08, -size * 0.05)
         << centre + QPointF(-size * 0.165, -size * 0.22);
    eye2 << centre + QPointF(size * 0.08, -size * 0.05)
         << centre + QPointF(size * 0.25, -size * 0.05)
         << centre + QPointF(size * 0.165, -size * 0.22);
    QPainterPath face;
    face.addPolygon(eye1);
    face.addPolygon(eye2);
    face.moveTo(centre + QPointF(-size * 0.28, size * 0.1));
    face.quadTo(centre + QPointF(0, size * 0.4), centre + QPointF(size * 0.28, size * 0.1));
    face.closeSubpath();
    outlined(p, face, QColor(0xFF, 0xE0, 0x40), kLine * 0.6, QColor(0xA0, 0x48, 0x00));
}

const QColor kTileColours[] = {QColor(0xFF, 0x6B, 0x6B), QColor(0xFF, 0xB3, 0x47),
                               QColor(0xFF, 0xE1, 0x4D), QColor(0x7E, 0xD9, 0x57),
                               QColor(0x4F, 0xC3, 0xF7), QColor(0xB3, 0x88, 0xFF),
                               QColor(0xFF, 0x8F, 0xD0)};

}  // namespace

void drawOpening6(QPainter& p) {
    const QRectF area(0, 0, 12015, 8415);
    sky(p, area, QColor(0x6E, 0x5C, 0xB8), QColor(0xF0, 0xB8, 0xD8));
    // A calm, light band where the prompt blinks.
    outlined(p, roundedRect(QRectF(1680, 900, 9855, 860), 220), QColor(0xFF, 0xF8, 0xE6), kLine,
             QColor(0xC8, 0x9C, 0x5A));
    for (const QPointF& s : {QPointF(600, 500), QPointF(11300, 420), QPointF(11600, 2300),
                             QPointF(400, 2600), QPointF(6000, 2350)})
        star(p, s, 140, QColor(0xFF, 0xF0, 0x80));
    outlined(p, ellipse(QPointF(10400, 3100), 520, 520), QColor(0xFF, 0xF4, 0xC8), kLine,
             QColor(0xD8, 0xC0, 0x70));
    hill(p, QRectF(0, 6000, 7000, 2500), 6300, QColor(0x5E, 0x9C, 0x4A));
    hill(p, QRectF(5000, 6300, 7100, 2200), 6600, QColor(0x4E, 0x8C, 0x3E));
    p.fillRect(QRectF(0, 7300, 12015, 1115), QColor(0x58, 0x96, 0x46));

    // The title in tiles.
    const QString title = QStringLiteral("RAADWOORD6");
    for (int i = 0; i < title.size(); ++i) {
        const qreal x = 2700 + i * 760 + (i == 9 ? 300 : 0);
        letterTile(p, QPointF(x, 2900 + (i % 2 ? 80 : -80)), 640, title.mid(i, 1),
                   kTileColours[i % 7], i % 2 ? 5 : -5);
    }
    // A wooden gallows with a crow, and ghosts playing round it.
    p.save();
    p.translate(400, 1100);
    gallows3d(p, 5);
    p.restore();
    ghost(p, QPointF(4300, 5200), 1200, -8);
    ghost(p, QPointF(6000, 4800), 900, 10);
    ghost(p, QPointF(9300, 5300), 1400, -4);
    pumpkin(p, QPointF(3300, 7600), 700);
    pumpkin(p, QPointF(7800, 7700), 800);
    pumpkin(p, QPointF(11000, 7500), 600);
}

void drawGallowsField(QPainter& p) {
    field(p, false);
}

void drawGallowsFieldDusk(QPainter& p) {
    field(p, true);
}

void drawGallows3d1(QPainter& p) {
    gallows3d(p, 1);
}
void drawGallows3d2(QPainter& p) {
    gallows3d(p, 2);
}
void drawGallows3d3(QPainter& p) {
    gallows3d(p, 3);
}
void drawGallows3d4(QPainter& p) {
    gallows3d(p, 4);
}
void drawGallows3d5(QPainter& p) {
    gallows3d(p, 5);
}

// Where the letters stood: the game's name in tiles among balloons and stars. The left strip
// stays open, where the gallows reaches under it.
void drawWordEnd6(QPainter& p) {
    p.translate(-4320, 120);
    const QString word = QStringLiteral("RAADWOORD");
    for (int i = 0; i < word.size(); ++i) {
        const qreal a = (i - 4) * 0.16;
        const QPointF centre(8200 + std::sin(a) * 4200, 4600 - std::cos(a) * 2300);
        letterTile(p, centre, 620, word.mid(i, 1), kTileColours[i % 7], (i - 4) * 9);
    }
    balloon(p, QPointF(6000, 800), 420, QColor(0xFF, 0x6B, 0x6B), QString(), QPointF(6100, 1900));
    balloon(p, QPointF(10600, 700), 400, QColor(0x4F, 0xC3, 0xF7), QString(), QPointF(10500, 1800));
    balloon(p, QPointF(8300, 400), 360, QColor(0xFF, 0xE1, 0x4D), QString(), QPointF(8300, 1300));
    for (const QPointF& s : {QPointF(5200, 1800), QPointF(11300, 1900), QPointF(7200, 1300),
                             QPointF(9500, 1500), QPointF(8300, 3500)})
        star(p, s, 170, QColor(0xFF, 0xD0, 0x30));
    ghost(p, QPointF(8300, 3700), 900, 0);
}

// Behind the top-5 table: a board with a wooden frame over the table, trophies and confetti.
void drawScoreBoard(QPainter& p) {
    p.translate(-240, -120);
    sky(p, QRectF(240, 120, 11610, 8160), QColor(0xFF, 0xE9, 0xC8), QColor(0xFF, 0xD0, 0xA0));
    Dice dice(66);
    for (int i = 0; i < 90; ++i) {
        const QPointF at(dice.between(300, 11800), dice.between(200, 8200));
        // Not on the board, nor on the trophies beside it.
        if (QRectF(1800, 0, 8500, 6500).contains(at) || QRectF(240, 2500, 11610, 2000).contains(at))
            continue;
        outlined(p, roundedRect(QRectF(at, QSizeF(90, 45)), 15), kTileColours[i % 7], 0);
    }
    const QRectF board(2040, 280, 7920, 5940);
    // The frame's top stays a little below the picture's edge.
    woodFrame(p, QRectF(1850, 175, 8300, 6225), board, 160, 120);
    outlined(p, roundedRect(board, 100), QColor(0xFF, 0xFB, 0xEE), kLine);
    // A trophy on each side, alike and whole, each centred in the margin beside the board.
    for (const qreal x : {(240 + 1850) / 2.0, (10150 + 11850) / 2.0}) {
        const QColor gold(0xFF, 0xC8, 0x2E);
        p.save();
        p.translate(x, 3000);
        p.scale(0.75, 0.75);
        outlined(p, roundedRect(QRectF(-450, 1500, 900, 300), 40), QColor(0x8A, 0x55, 0x25));
        outlined(p, roundedRect(QRectF(-120, 900, 240, 650), 40), gold);
        QPainterPath cup;
        cup.moveTo(-550, -300);
        cup.lineTo(550, -300);
        cup.cubicTo(550, 600, 200, 950, 0, 950);
        cup.cubicTo(-200, 950, -550, 600, -550, -300);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 150 + kLine * 1.5));
        p.drawEllipse(QPointF(-550, 150), 260, 300);
        p.drawEllipse(QPointF(550, 150), 260, 300);
        p.setPen(QPen(gold, 150));
        p.drawEllipse(QPointF(-550, 150), 260, 300);
        p.drawEllipse(QPointF(550, 150), 260, 300);
        outlined(p, cup, gold);
        star(p, QPointF(0, 250), 260, QColor(0xFF, 0xF3, 0xA0));
        p.restore();
    }
    for (const QPointF& s :
         {QPointF(900, 700), QPointF(11200, 800), QPointF(1300, 6500), QPointF(10900, 6300)})
        star(p, s, 200, QColor(0xFF, 0xD0, 0x30));
    flowers(p, {QPointF(2600, 8150), QPointF(4400, 8200), QPointF(7700, 8180), QPointF(9500, 8150)},
            200);
}

void drawLetter6(QPainter& p, int index) {
    const QString letter(QChar(char16_t(u'a' + index)));
    letterTile(p, QPointF(370, 370), 620, letter, kTileColours[index % 7]);
}

}  // namespace pictures
