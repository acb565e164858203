#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <initializer_list>

// Shared pieces of the cartoon style: thick dark outlines, flat bright fills, rounded shapes.
// All sizes are in the twips of the picture being drawn.
namespace pictures::cartoon {

inline const QColor kInk{0x2E, 0x22, 0x40};
inline constexpr qreal kLine = 45;  // outline width, about 3 screen pixels

// Deterministic noise, so every build draws the same pictures.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1) {}
    qreal next();  // in [0, 1)
    qreal between(qreal low, qreal high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

QFont boldFont(qreal pixelSize, const QString& family = QStringLiteral("Liberation Sans"));
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath roundedRect(const QRectF& rect, qreal radius);
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre);

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = kLine,
              const QColor& ink = kInk);
void line(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width);
void outlinedText(QPainter& p, const QString& text, const QFont& font, QPointF centre,
                  const QColor& fill, qreal outline = kLine, const QColor& ink = kInk);

void sky(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom);
void sun(QPainter& p, QPointF centre, qreal radius, bool smiling = true);
void cloud(QPainter& p, QPointF centre, qreal width);
void star(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
void hill(QPainter& p, const QRectF& area, qreal crestY, const QColor& colour, qreal bulge = 0.5);
void grassTufts(QPainter& p, const QRectF& band, int count, const QColor& colour, Dice& dice);
void flower(QPainter& p, QPointF stemBase, qreal size, const QColor& petals);
// Flowers at the given places, their petals taking turns through the meadow colours.
void flowers(QPainter& p, std::initializer_list<QPointF> stemBases, qreal size);

void woodBeam(QPainter& p, const QPainterPath& shape, bool vertical, qreal grainSpacing = 160);
// A wooden frame between `outer` and `inner`: four planks, each with its grain and its light
// edge along its own length, so no rail changes colour halfway.
void woodFrame(QPainter& p, const QRectF& outer, const QRectF& inner, qreal radius,
               qreal grainSpacing);
void rope(QPainter& p, QPointF top, QPointF bottom, qreal width);

// The classic wooden gallows, without platform or ground.
struct Gallows {
    QPointF postFoot;  // centre of the foot of the post
    qreal postWidth;
    qreal topY;  // top edge of the beam
    qreal beamEndX;
    qreal ropeX;
    qreal ropeEndY;
    bool withRope = true;  // false: a bare beam, nothing hangs from it
};
void gallows(QPainter& p, const Gallows& g);

// A small round bird sitting at `at` (its body's centre), facing left.
void bird(QPainter& p, QPointF at, const QColor& colour);

void letterTile(QPainter& p, QPointF centre, qreal size, const QString& letter, const QColor& face,
                qreal angle = 0);
void balloon(QPainter& p, QPointF centre, qreal radius, const QColor& colour, const QString& mark,
             QPointF stringEnd);
void musicNote(QPainter& p, QPointF head, qreal size, const QColor& colour, bool pair = false);
void speechBubble(QPainter& p, const QRectF& rect, QPointF tail, const QString& text,
                  const QFont& font, const QColor& textColour);

// The game's own figure (yellow head, green body, blue legs, yellow arms), standing and smiling.
// `topLeft` is the corner of the head's box; the figure is 1500 x 3800 twips at scale 1.
void happyFigure(QPainter& p, QPointF topLeft, qreal scale, bool waving);

}  // namespace pictures::cartoon
