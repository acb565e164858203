#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace ui {

// A straight line between two points given in twips of its parent; clicks pass through it.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QLine& twips, QColor color, int borderWidth = 1);

    void setEnds(const QLine& twips);
    QLine ends() const { return ends_; }
    QColor color() const { return color_; }
    int borderWidth() const { return borderWidth_; }
    void applyScale(double scale);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLine ends_;
    QColor color_;
    int borderWidth_;
    double scale_ = 1.0;
};

}  // namespace ui
