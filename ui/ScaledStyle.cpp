/*
 * A per-widget proxy style that reports fixed sizes for the indicators of check boxes and option
 * buttons, and for the scroll-bar width, once they are set. Every other metric goes to a private
 * copy of the application's style; scaledStyle() installs it.
 */
#include "ui/ScaledStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

// A private copy of the application's style: a proxy that shared it would change every widget.
ScaledStyle::ScaledStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // Zero means unset, so the base style's size stands.
            if (indicator_ > 0) return indicator_;
            break;
        case PM_ScrollBarExtent:
            if (scrollBar_ > 0) return scrollBar_;
            break;
        default:
            break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

ScaledStyle* scaledStyle(QWidget* w) {
    // Reused only when this widget owns it; otherwise a new one is parented here and goes when the
    // widget is deleted.
    if (auto* own = qobject_cast<ScaledStyle*>(w->style()); own && own->parent() == w) return own;
    auto* style = new ScaledStyle;
    style->setParent(w);
    w->setStyle(style);
    return style;
}

}  // namespace ui
