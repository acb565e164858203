#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A rectangle or oval with a border and an optional solid fill.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Oval };

    Shape(QWidget* parent, Kind kind, QColor borderColor, int borderWidth = 1);

    void setFill(QColor color) {
        fill_ = color;
        update();
    }  // an invalid colour: no fill
    void setBorder(QColor color, int width) {
        border_ = color;
        borderWidth_ = width;
        update();
    }
    Kind kind() const { return kind_; }
    QColor fill() const { return fill_; }
    QColor borderColor() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    QColor border_;
    int borderWidth_;
    QColor fill_;
};

}  // namespace ui
