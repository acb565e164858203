/*
 * Keeps each control's twip geometry, font and auto-size flag as dynamic properties and turns them
 * into pixels for a canvas scale. Each setter stores its value, then reapplies it at once with the
 * scale that scaleOf finds by walking up the parents. applyScale stores the scale on a widget,
 * then applies font, indicator box, scroll bar width and geometry, in that order, and recurses
 * into child widgets that are not windows. The font goes first because the indicator size and an
 * auto-size label's size hint both depend on it.
 */
#include "ui/Twips.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "ui/Line.h"
#include "ui/ScaledStyle.h"

namespace ui {
namespace {

constexpr char kTwipsProperty[] = "rw_twips";
constexpr char kFontProperty[] = "rw_font";
constexpr char kAutoSizeProperty[] = "rw_autosize";
constexpr char kScaleProperty[] = "rw_scale";

// Rounds to the nearest pixel; e.g. 1440 twips is 96 pixels at scale 1 and 144 at scale 1.5.
int px(double twipValue, double scale) {
    return static_cast<int>(std::lround(twipValue * scale / kTwipsPerPixel));
}

void applyFont(QWidget* w, double scale) {
    const QVariant v = w->property(kFontProperty);
    if (!v.isValid()) return;
    const auto font = v.value<FontSpec>();
    QFont f(font.family);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // One point is 20 twips; pixel sizes keep fonts independent of the screen's dpi.
    const double pixels = font.points * 20.0 * scale / kTwipsPerPixel;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    w->setFont(f);
}

// The box of a check box or option button grows with its caption.
void applyIndicatorSize(QWidget* w) {
    if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) return;
    const int pixels =
        w->font().pixelSize() > 0 ? w->font().pixelSize() : w->fontInfo().pixelSize();
    // Never smaller than 13 pixels; a 20-pixel font gives 20 * 4 / 5 = 16.
    const int box = std::max(13, pixels * 4 / 5);
    ScaledStyle* style = scaledStyle(w);
    // Skipping an unchanged size avoids a needless setStyle on every rescale.
    if (style->pixelMetric(QStyle::PM_IndicatorWidth) == box) return;
    style->setIndicatorSize(box);
    w->setStyle(style);  // tells the control its size has changed
}

// A scroll bar as wide as a classic one at this scale.
constexpr int kScrollBarTwips = 255;

void applyScrollBarWidth(QWidget* w, double scale) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area) return;
    // At scale 1 this is 255 / 15 = 17 pixels, with 8 as the floor.
    const int extent = std::max(8, px(kScrollBarTwips, scale));
    bool changed = false;
    for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        ScaledStyle* style = scaledStyle(bar);
        if (style->pixelMetric(QStyle::PM_ScrollBarExtent) == extent) continue;
        style->setScrollBarExtent(extent);
        bar->setStyle(style);
        changed = true;
    }
    // The layout request makes the area place its viewport and bars again for the new extent.
    if (changed) {
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(area, &relayout);
    }
}

void applyGeometry(QWidget* w, double scale) {
    // Line controls scale themselves and never read the stored twip rectangle here.
    if (auto* line = qobject_cast<Line*>(w)) {
        line->applyScale(scale);
        return;
    }
    const QVariant v = w->property(kTwipsProperty);
    if (!v.isValid()) return;
    const QRect t = v.toRect();
    const QPoint topLeft(px(t.x(), scale), px(t.y(), scale));
    // Only the position comes from twips; the size comes from the size hint, so the stored width
    // and height are ignored.
    if (w->property(kAutoSizeProperty).toBool()) {
        w->move(topLeft);
        w->resize(w->sizeHint());
        return;
    }
    // Round both edges so neighbouring controls never overlap by a pixel.
    const QPoint bottomRight(px(t.x() + t.width(), scale), px(t.y() + t.height(), scale));
    // E.g. x 100 and width 100 at scale 1 give left 7 and right 13, so a neighbour starting at 200
    // twips begins exactly at pixel 13.
    w->setGeometry(
        QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())));
}

}  // namespace

void setTwips(QWidget* w, const QRect& t) {
    w->setProperty(kTwipsProperty, t);
    applyGeometry(w, scaleOf(w));
}

void setTwips(QWidget* w, int left, int top, int width, int height) {
    setTwips(w, QRect(left, top, width, height));
}

void moveTwips(QWidget* w, int left, int top) {
    // The stored width and height are kept; a control without twips yields an empty rectangle, so
    // it moves with zero size.
    QRect t = twips(w);
    t.moveTo(left, top);
    setTwips(w, t);
}

QRect twips(const QWidget* w) {
    return w->property(kTwipsProperty).toRect();
}

int widthTwips(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    const QVariant font = w->property(kFontProperty);
    if (!label || !w->property(kAutoSizeProperty).toBool() || !font.isValid())
        return twips(w).width();
    const auto wanted = font.value<FontSpec>();
    QFont f(wanted.family);
    f.setBold(wanted.bold);
    f.setItalic(wanted.italic);
    f.setUnderline(wanted.underline);
    // The same points-to-pixels conversion as applyFont, with the scale left out.
    f.setPixelSize(
        std::max(1, static_cast<int>(std::lround(wanted.points * 20.0 / kTwipsPerPixel))));
    double widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetricsF(f).horizontalAdvance(line));
    // Pixels back to twips; a widest line of 40 pixels gives 600 twips.
    return static_cast<int>(std::lround(widest * kTwipsPerPixel));
}

void setFont(QWidget* w, const FontSpec& font) {
    w->setProperty(kFontProperty, QVariant::fromValue(font));
    const double scale = scaleOf(w);
    applyFont(w, scale);
    applyGeometry(w, scale);
}

bool hasOwnFont(const QWidget* w) {
    return w->property(kFontProperty).isValid();
}

bool isAutoSize(const QWidget* w) {
    return w->property(kAutoSizeProperty).toBool();
}

void setAutoSize(QWidget* w, bool autoSize) {
    w->setProperty(kAutoSizeProperty, autoSize);
    // Auto-sized labels drop word wrap so their size hint follows the text's own line breaks.
    if (auto* label = qobject_cast<QLabel*>(w)) label->setWordWrap(!autoSize);
    applyGeometry(w, scaleOf(w));
}

void applyScale(QWidget* w, double scale) {
    w->setProperty(kScaleProperty, scale);
    applyFont(w, scale);
    applyIndicatorSize(w);
    applyScrollBarWidth(w, scale);
    applyGeometry(w, scale);
    for (QObject* child : w->children()) {
        // Child windows are skipped; their own layout is untouched by this canvas.
        if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow()) applyScale(cw, scale);
    }
}

double scaleOf(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(kScaleProperty);
        if (v.isValid()) return v.toDouble();
        // The walk stops at the window, so a separate window parented to a canvas falls back to 1.
        if (p->isWindow()) break;
    }
    return 1.0;
}

}  // namespace ui
