#pragma once

#include <QProxyStyle>

class QWidget;

namespace ui {

// The few sizes a style fixes in pixels that must grow with the canvas like everything else:
// the box of a check box or option button and the width of a scroll bar. A style rather than
// a style sheet, because a style sheet re-applied at every scale loses the fonts a control
// inherits from its frame.
class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    ScaledStyle();

    void setIndicatorSize(int pixels) { indicator_ = pixels; }
    void setScrollBarExtent(int pixels) { scrollBar_ = pixels; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int indicator_ = 0;  // 0: the base style's own
    int scrollBar_ = 0;
};

// The widget's own scaled style, installed on first use.
ScaledStyle* scaledStyle(QWidget* w);

}  // namespace ui
