#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

class QWidget;

// Controls are placed in twips on a design canvas; the canvas scales them evenly.
namespace ui {

inline constexpr int kTwipsPerPixel = 15;  // at scale 1 (96 dpi)

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Geometry of a control relative to its parent control, in twips.
void setTwips(QWidget* w, const QRect& twips);
void setTwips(QWidget* w, int left, int top, int width, int height);
void moveTwips(QWidget* w, int left, int top);
QRect twips(const QWidget* w);
// The width a control takes on the design canvas. A label that sizes itself to its text is
// measured with its font at scale 1, so the answer does not depend on the window's size.
int widthTwips(const QWidget* w);

void setFont(QWidget* w, const FontSpec& font);
// Whether the control was given a letter of its own with setFont.
bool hasOwnFont(const QWidget* w);

// A label that sizes itself to its text after every change of text or scale.
void setAutoSize(QWidget* w, bool autoSize);
bool isAutoSize(const QWidget* w);

// Lays out one control (and its descendants) for the given canvas scale.
void applyScale(QWidget* w, double scale);
// The scale of the canvas a control lives on (1 when it lives on none).
double scaleOf(const QWidget* w);

}  // namespace ui

Q_DECLARE_METATYPE(ui::FontSpec)
