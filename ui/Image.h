#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// A picture control: stretched over its area, or at its own size (scaled with the canvas).
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent, bool stretch = true, bool border = false);

    // JPEG, the first frame of a GIF, or a picture stored with the program (":/...").
    // A file that cannot be read leaves the control empty.
    bool loadPicture(const QString& path);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    bool stretch() const { return stretch_; }
    bool border() const { return border_; }
    // A text the program keeps with the control.
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QSize sizeHint() const override;

private:
    QImage picture_;
    bool stretch_;
    bool border_;
    QString tag_;
};

// Reads the first frame of a picture file; a null image when it cannot be read.
QImage readPicture(const QString& path);

// A stretched image placed at `twips` on its parent, with or without a border.
Image* placedImage(QWidget* parent, const QRect& twips, bool border = false);

}  // namespace ui
