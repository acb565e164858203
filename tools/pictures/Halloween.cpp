// Game 4's pictures: the skeleton in its stages on the gallows, the flames, the dancing
// skeleton of a lost round, the little skull, and the opening scene Galgje7.jpg.

#include <cmath>

#include "Animations.h"
#include "Cartoon.h"
#include "Drawings.h"
#include "Pictures.h"
#include "Skelet.h"

namespace pictures {

using namespace cartoon;
using skelet::Face;
using skelet::Pose;

namespace {

// The stages are 1215 x 4335 twips, placed at (2040, 600) under the beam of the gallows box; the
// rope hangs from the top edge, which meets the beam.
constexpr qreal kRopeX = 600;
// The rope ends 20 twips below this line, so it reaches into the skull, and the bow's knot is
// centred on (600, 640).
constexpr qreal kHeadTop = 640;

void hangingRope(QPainter& p) {
    // The rope starts at y = 0, the picture's top edge, and runs straight down to y = 660.
    rope(p, QPointF(kRopeX, 0), QPointF(kRopeX, kHeadTop + 20), 60);
    // Tied to the skull with a bow, like a party decoration.
    const QColor bow(0xFF, 0x8A, 0x1F);
    QPainterPath loops;
    loops.moveTo(kRopeX, kHeadTop);
    // Each loop is one cubic that leaves the knot and returns to it; the second is the first
    // mirrored about x = 600.
    loops.cubicTo(kRopeX - 200, kHeadTop - 170, kRopeX - 230, kHeadTop + 90, kRopeX, kHeadTop);
    loops.cubicTo(kRopeX + 230, kHeadTop + 90, kRopeX + 200, kHeadTop - 170, kRopeX, kHeadTop);
    outlined(p, loops, bow, kLine * 0.8);
    outlined(p, ellipse(QPointF(kRopeX, kHeadTop), 45, 40), bow, kLine * 0.8);
}

// The arms hang close to the body, so the hands stay inside the narrow picture.
void stage(QPainter& p, int parts, Face face) {
    // The rope and bow are drawn first, so the skeleton's skull covers the rope's end.
    hangingRope(p);
    // Only the arm angles are set here; every other Pose field keeps its default.
    const Pose hanging{
        .upperArmLeft = 4, .lowerArmLeft = 0, .upperArmRight = 4, .lowerArmRight = 0};
    skelet::skeleton(p, QPointF(kRopeX, kHeadTop), 0.95, parts, face, hanging);
}

// Each stage adds parts to the one before: skull only, then body, then arms, then the whole
// skeleton, while the face turns from happy to surprised.
void drawHung3(QPainter& p) {
    stage(p, skelet::Skull, Face::Happy);
}
void drawHung5(QPainter& p) {
    stage(p, skelet::Skull | skelet::Body, Face::Happy);
}
void drawHung7(QPainter& p) {
    stage(p, skelet::Skull | skelet::Body | skelet::Arms, Face::Surprised);
}
void drawHung8(QPainter& p) {
    stage(p, skelet::Whole, Face::Surprised);
}
// One chance left: the skeleton is complete and cries out.
void drawHung9(QPainter& p) {
    stage(p, skelet::Whole, Face::Crying);
}

// The dancing skeleton, 1215 x 4335 twips, over the fire; each picture a step of the dance.
void dance(QPainter& p, const Pose& pose, qreal lift, bool notes) {
    // x = 607 centres the skeleton in the 1215-wide picture; lift raises it, so lift 320 puts the
    // anchor at y = 1230 and lift 0 leaves it at 1550.
    skelet::skeleton(p, QPointF(607, 1550 - lift), 0.8, skelet::Whole, Face::Grin, pose);
    if (notes) {
        // Both notes stay clear of the picture's edges.
        musicNote(p, QPointF(150, 700), 150, QColor(0xFF, 0xD9, 0x3D));
        musicNote(p, QPointF(800, 580), 120, QColor(0x7C, 0xE0, 0xFF), true);
    }
}

void drawDance2(QPainter& p) {
    dance(p,
          {.upperArmLeft = 160,
           .lowerArmLeft = 10,
           .upperArmRight = 160,
           .lowerArmRight = 10,
           .thighLeft = 20,
           .shinLeft = -10,
           .thighRight = 20,
           .shinRight = -10},
          250, true);
}
// Arms go up or rest on the hips and kicks stay small, so every hand and foot stays inside the
// narrow picture.
void drawDance3(QPainter& p) {
    dance(p,
          {.upperArmLeft = 170,
           .lowerArmLeft = -5,
           .upperArmRight = 35,
           .lowerArmRight = -110,
           .thighLeft = 12,
           .shinLeft = -12,
           .thighRight = 3,
           .shinRight = 0,
           .tilt = 3},
          120, false);
}
// drawDance3 mirrored: the arm and leg angles swap sides and the tilt changes sign, so pic3 and
// pic4 together make a step to each side.
void drawDance4(QPainter& p) {
    dance(p,
          {.upperArmLeft = 35,
           .lowerArmLeft = -110,
           .upperArmRight = 170,
           .lowerArmRight = -5,
           .thighLeft = 3,
           .shinLeft = 0,
           .thighRight = 12,
           .shinRight = -12,
           .tilt = -3},
          120, false);
}
// Lift 0 puts this step at the lowest point of the dance.
void drawDance5(QPainter& p) {
    dance(p,
          {.upperArmLeft = 150,
           .lowerArmLeft = 30,
           .upperArmRight = 150,
           .lowerArmRight = 30,
           .thighLeft = 20,
           .shinLeft = -20,
           .thighRight = 20,
           .shinRight = -20},
          0, true);
}
void drawDance6(QPainter& p) {
    dance(p,
          {.upperArmLeft = 35,
           .lowerArmLeft = -110,
           .upperArmRight = 35,
           .lowerArmRight = -110,
           .thighLeft = 15,
           .shinLeft = -15,
           .thighRight = 15,
           .shinRight = -15,
           .tilt = 2},
          320, true);
}

// A row of flame tongues over the whole width, red outside and yellow in the heart.
void flames(QPainter& p, qreal width, int tongues, qreal shift) {
    // The same height as the 615-twip flame pictures.
    constexpr qreal kHeight = 615;
    // Only the outer layer gets an outline width and a second colour; the inner layers pass width
    // 0 and a default QColor.
    const QColor layers[][2] = {{QColor(0xFF, 0x4A, 0x1C), QColor(0xB3, 0x24, 0x00)},
                                {QColor(0xFF, 0x9A, 0x1C), QColor()},
                                {QColor(0xFF, 0xE6, 0x4D), QColor()}};
    for (int layer = 0; layer < 3; ++layer) {
        // The shrink factor is 1, 0.72 and 0.44 for the three layers, so each inner layer is lower
        // than the one behind it.
        const qreal shrink = 1 - 0.28 * layer;
        QPainterPath path;
        // The baseline sits 20 twips above the bottom edge, at y = 595.
        const qreal base = kHeight - 20;
        // Each tongue takes an equal slice: 1215 / 3 = 405 twips for picVuur1.
        const qreal step = width / tongues;
        path.moveTo(step * 0.1, base);
        for (int i = 0; i < tongues; ++i) {
            const qreal left = i * step, mid = left + step / 2, right = left + step;
            // The height stays between 0.55 and 0.95 of kHeight times shrink; for the outer layer,
            // tongue 0 and shift 0.3, sin 0.3 ≈ 0.296 gives (0.55 + 0.118) × 615 ≈ 411 twips.
            const qreal tall =
                (0.55 + 0.4 * std::abs(std::sin(i * 1.7 + shift))) * kHeight * shrink;
            // The tip leans left or right by at most 20 % of the slice.
            const qreal lean = std::sin(i * 2.3 + shift) * step * 0.2;
            // The first cubic rises to the tip at mid + lean; the second falls to just inside the
            // slice's right edge at a small height, where the next tongue starts.
            path.cubicTo(left + step * 0.05, base - tall * 0.45, mid + lean - step * 0.25,
                         base - tall * 0.7, mid + lean, base - tall);
            path.cubicTo(mid + lean + step * 0.1, base - tall * 0.6, right - step * 0.1,
                         base - tall * 0.35, right - step * 0.02, base - tall * 0.2 * shrink);
        }
        // The path drops back to the baseline near the right edge and closes, so the fill covers
        // the whole row.
        path.lineTo(width - step * 0.1, base);
        path.closeSubpath();
        outlined(p, path, layers[layer][0], layer == 0 ? kLine : 0, layers[layer][1]);
    }
}

// The widths match the pictures' own widths, and each shift moves the sine phases, so the three
// flame pictures have different tongue heights and leans.
void drawVuur1(QPainter& p) {
    flames(p, 1215, 3, 0.3);
}
void drawVuur2(QPainter& p) {
    flames(p, 1455, 4, 1.9);
}
void drawVuur3(QPainter& p) {
    flames(p, 1420, 4, 4.2);
}

// The skull is centred at (240, 225) in its 480 × 480 picture.
void drawSchedel(QPainter& p) {
    skelet::skull(p, QPointF(240, 225), 0.8, Face::Happy);
}

// The eyes at rest, as the screen shows them before the animation is loaded.
void drawOgenRust(QPainter& p) {
    // The black rectangle covers the whole 1080 × 555 picture before the eyes are drawn on it.
    p.fillRect(QRectF(0, 0, 1080, 555), Qt::black);
    drawEyes(p, 0);
}

// The two darker side lobes are drawn first and the lighter middle covers their inner halves; the
// stem sits above the top at 0.85 × size.
void pumpkin(QPainter& p, QPointF centre, qreal size) {
    const QColor orange(0xFF, 0x8A, 0x1F), dark(0xD9, 0x5F, 0x00);
    outlined(p, ellipse(centre + QPointF(-size * 0.35, 0), size * 0.45, size * 0.6), dark);
    outlined(p, ellipse(centre + QPointF(size * 0.35, 0), size * 0.45, size * 0.6), dark);
    outlined(p, ellipse(centre, size * 0.55, size * 0.65), orange);
    outlined(p,
             roundedRect(QRectF(centre.x() - size * 0.08, centre.y() - size * 0.85, size * 0.16,
                                size * 0.28),
                         size * 0.05),
             QColor(0x4E, 0x9A, 0x3A));
    const QColor glow(0xFF, 0xE6, 0x4D);
    // side is −1 or 1, which mirrors the same triangular eye to the left and right of the centre.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath eye;
        eye.moveTo(centre + QPointF(side * size * 0.35, -size * 0.05));
        eye.lineTo(centre + QPointF(side * size * 0.12, -size * 0.05));
        eye.lineTo(centre + QPointF(side * size * 0.24, -size * 0.3));
        eye.closeSubpath();
        outlined(p, eye, glow, kLine * 0.5);
    }
    // The smile is a closed crescent: out along a deep curve (control at 0.6 × size) and back
    // along a shallower one (0.32 × size).
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-size * 0.38, size * 0.12));
    smile.quadTo(centre + QPointF(0, size * 0.6), centre + QPointF(size * 0.38, size * 0.12));
    smile.quadTo(centre + QPointF(0, size * 0.32), centre + QPointF(-size * 0.38, size * 0.12));
    outlined(p, smile, glow, kLine * 0.5);
}

void bat(QPainter& p, QPointF centre, qreal size) {
    const QColor body(0x6A, 0x4A, 0x9A);
    QPainterPath wings;
    // Each wing leaves the centre, rises to a tip at 1.3 × size, then returns in three scalloped
    // curves, mirrored by side.
    for (qreal side : {-1.0, 1.0}) {
        wings.moveTo(centre);
        wings.quadTo(centre + QPointF(side * size * 0.6, -size * 0.6),
                     centre + QPointF(side * size * 1.3, -size * 0.25));
        wings.quadTo(centre + QPointF(side * size * 1.0, -size * 0.05),
                     centre + QPointF(side * size * 0.95, size * 0.25));
        wings.quadTo(centre + QPointF(side * size * 0.7, 0),
                     centre + QPointF(side * size * 0.5, size * 0.25));
        wings.quadTo(centre + QPointF(side * size * 0.3, 0), centre);
    }
    outlined(p, wings, body, kLine * 0.6);
    outlined(p, ellipse(centre, size * 0.3, size * 0.33), body, kLine * 0.6);
    for (qreal side : {-1.0, 1.0})
        outlined(
            p,
            ellipse(centre + QPointF(side * size * 0.11, -size * 0.05), size * 0.07, size * 0.08),
            Qt::white, 0);
}

void smilingMoon(QPainter& p, QPointF centre, qreal radius) {
    // A darker disc 1.25 times the radius lies behind the moon as a halo.
    outlined(p, ellipse(centre, radius * 1.25, radius * 1.25), QColor(0x4A, 0x33, 0x70), 0);
    outlined(p, ellipse(centre, radius, radius), QColor(0xFF, 0xF1, 0xB0));
    // The crater offsets and radii are fractions of the moon's radius, so the whole face scales
    // with radius.
    for (auto [at, r] : {std::pair{QPointF(-0.35, -0.4), 0.14},
                         {QPointF(0.4, 0.35), 0.1},
                         {QPointF(0.1, -0.55), 0.08}})
        outlined(p, ellipse(centre + at * radius, r * radius, r * radius), QColor(0xF0, 0xDC, 0x90),
                 0);
    for (qreal side : {-1.0, 1.0})
        outlined(p,
                 ellipse(centre + QPointF(side * radius * 0.3, -radius * 0.08), radius * 0.07,
                         radius * 0.1),
                 kInk, 0);
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-radius * 0.35, radius * 0.2));
    smile.quadTo(centre + QPointF(0, radius * 0.55), centre + QPointF(radius * 0.35, radius * 0.2));
    p.save();
    // The smile is drawn as an open stroke, with a pen width scaled to the radius and round caps.
    p.setPen(QPen(kInk, radius * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
    p.restore();
}

}  // namespace

// Galgje7.jpg: a friendly Halloween night. The hint blinks yellow and red at (2760, 840), so
// the dark sky behind it stays empty.
void drawHalloweenScene(QPainter& p) {
    // The picture is 12015 × 8415 twips.
    const QRectF all(0, 0, 12015, 8415);
    // This Dice supplies every star's position and size, and the same object is passed on to
    // grassTufts below.
    Dice dice(7);
    sky(p, all, QColor(0x14, 0x0A, 0x2A), QColor(0x3A, 0x22, 0x5E));
    // Forty stars are tried, but any that land in the hint's box are skipped, so fewer may be
    // drawn.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(dice.between(200, 11800), dice.between(150, 3600));
        // Nothing bright behind the hint.
        if (at.x() > 2500 && at.x() < 9150 && at.y() > 600 && at.y() < 1600) continue;
        star(p, at, dice.between(35, 80), QColor(0xFF, 0xF1, 0xB0));
    }
    smilingMoon(p, QPointF(10500, 1500), 850);
    bat(p, QPointF(1500, 1100), 260);
    bat(p, QPointF(9000, 2400), 200);
    bat(p, QPointF(4300, 2500), 160);

    // The hills are drawn before the ground, whose curved top then covers their lower parts.
    hill(p, QRectF(-2000, 5200, 9500, 4000), 5500, QColor(0x3B, 0x2C, 0x5C));
    hill(p, QRectF(5000, 4900, 9500, 4000), 5300, QColor(0x33, 0x26, 0x52));
    QPainterPath ground;
    ground.moveTo(-50, 6700);
    ground.cubicTo(3000, 6450, 7500, 6850, 12100, 6500);
    ground.lineTo(12100, 8500);
    ground.lineTo(-50, 8500);
    ground.closeSubpath();
    outlined(p, ground, QColor(0x2E, 0x5E, 0x3A), kLine, QColor(0x1C, 0x3E, 0x24));
    grassTufts(p, QRectF(0, 6900, 12015, 1400), 60, QColor(0x3F, 0x7E, 0x48), dice);

    outlinedText(p, QStringLiteral("RAADWOORD 4"), boldFont(1050), QPointF(5600, 2750),
                 QColor(0xFF, 0x9A, 0x1C), kLine * 1.6);

    // The rope hangs at x = 9650, the x at which the skeleton below is anchored.
    gallows(p, {.postFoot = {7750, 6750},
                .postWidth = 380,
                .topY = 3350,
                .beamEndX = 10300,
                .ropeX = 9650,
                .ropeEndY = 3900});
    // The default pose with only the right arm raised, which makes the skeleton wave.
    Pose wave;
    wave.upperArmRight = 150;
    wave.lowerArmRight = 25;
    // The skeleton is anchored at y = 3950, 50 twips below the rope's end at 3900.
    skelet::skeleton(p, QPointF(9650, 3950), 0.72, skelet::Whole, Face::Happy, wave);

    // The pumpkins and the skull come last, so they lie in front of the ground and the grass.
    pumpkin(p, QPointF(1500, 7300), 620);
    pumpkin(p, QPointF(3000, 7650), 440);
    pumpkin(p, QPointF(11000, 7500), 520);
    skelet::skull(p, QPointF(5200, 7550), 0.9, Face::Grin);
}

// A table of the game's pictures, each with its name, size in twips, format and drawing function.
// It is built once on the first call, and the returned reference stays valid afterwards.
const std::vector<Picture>& game4Pictures() {
    static const std::vector<Picture> pictures{
        {"imgHung3", {1215, 4335}, Format::Png, {}, drawHung3},
        {"imgHung5", {1215, 4335}, Format::Png, {}, drawHung5},
        {"imgHung7", {1215, 4335}, Format::Png, {}, drawHung7},
        {"imgHung8", {1215, 4335}, Format::Png, {}, drawHung8},
        {"imgHung9", {1215, 4335}, Format::Png, {}, drawHung9},
        {"picVuur1", {1215, 615}, Format::Png, {}, drawVuur1},
        {"picVuur2", {1455, 615}, Format::Png, {}, drawVuur2},
        {"picVuur3", {1420, 615}, Format::Png, {}, drawVuur3},
        {"pic2", {1215, 4335}, Format::Png, {}, drawDance2},
        {"pic3", {1215, 4335}, Format::Png, {}, drawDance3},
        {"pic4", {1215, 4335}, Format::Png, {}, drawDance4},
        {"pic5", {1215, 4335}, Format::Png, {}, drawDance5},
        {"pic6", {1215, 4335}, Format::Png, {}, drawDance6},
        {"imgSchedel", {480, 480}, Format::Png, {}, drawSchedel},
        {"imgAnimGif0", {1080, 555}, Format::Png, {}, drawOgenRust},
    };
    return pictures;
}

}  // namespace pictures
