#pragma once

#include <QPainter>
#include <QPointF>

// The cheerful skeleton of game 4, built up bone by bone.
namespace pictures::skelet {

enum Part { Skull = 1, Body = 2, Arms = 4, Legs = 8, Whole = 15 };

enum class Face { Happy, Surprised, Crying, Grin };

// Angles in degrees, 0 straight down, positive away from the body.
struct Pose {
    qreal upperArmLeft = 12, lowerArmLeft = 6;
    qreal upperArmRight = 12, lowerArmRight = 6;
    qreal thighLeft = 4, shinLeft = 0;
    qreal thighRight = 4, shinRight = 0;
    qreal tilt = 0;  // the whole figure, degrees clockwise
};

// The skeleton with the top of its skull at `top`, about 3500 twips tall at scale 1.
void skeleton(QPainter& p, QPointF top, qreal scale, int parts, Face face, const Pose& pose = {});

// A skull alone, its cranium centred on `centre`, about 530 x 560 twips at scale 1.
void skull(QPainter& p, QPointF centre, qreal scale, Face face);

}  // namespace pictures::skelet
