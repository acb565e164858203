#pragma once

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace ui {

// A label is transparent unless given a back colour, and wraps its words at its width. A text a
// little too wide or tall for it is written in a slightly smaller letter, never smaller than a
// child reads with ease.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setForeColor(QColor color);
    QColor foreColor() const { return fore_; }
    void setBackColor(QColor color);  // makes the label opaque
    void setCentered(bool centered);
    // What a screen reader says for the label, made from its caption whenever that changes
    // (a number alone, or a word of question marks, says little when read aloud).
    void setSpokenForm(std::function<QString(const QString& caption)> form);

    // Whether the text fits in the label at its own letter.
    bool textFits() const { return textFits(font()); }

    // How far a letter may shrink to fit: to four fifths of its size, and never below 14 pixels.
    static constexpr double kLeastShrink = 0.8;
    static constexpr int kLeastPixels = 14;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool textFits(const QFont& font) const;
    void fitText();

    QColor fore_;
    std::function<QString(const QString&)> spoken_;
    QFont full_;  // the letter the label was given, before any fitting
    bool fitting_ = false;
};

// A command button whose face can carry a colour.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent, const QString& caption = {},
                           QColor backColor = QColor());

    void setBackColor(QColor color);
    QColor backColor() const { return back_; }
    // A caption too long for one line wraps onto the next, centred.
    void setWordWrap(bool wrap);
    bool wordWrap() const { return wordWrap_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor back_;
    bool wordWrap_ = false;
};

// A frame, with a caption or without; its controls are placed relative to it. It paints
// itself, so its face is its back colour exactly, whatever the style would shade.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent, const QString& caption = {}, QColor backColor = QColor());
    void setColors(QColor back, QColor captionColor = QColor());
    QColor backColor() const { return palette().color(QPalette::Window); }
    // A frame without border is only a patch of its back colour that holds controls.
    void setBorderless(bool borderless);
    bool isBorderless() const { return borderless_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool borderless_ = false;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& caption, bool ticked);
    int value() const { return isChecked() ? 1 : 0; }
    void setForeColor(QColor color);
};

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& caption);
};

// A one-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, const QString& text = {});
};

// A multi-line text box with a vertical scroll bar. A read-only one shows no text cursor;
// the keyboard still scrolls it.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineTextBox(QWidget* parent, const QString& text, bool readOnly, QColor backColor);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Paints a widget's background in one colour (screens, frames, opaque labels).
void setBackground(QWidget* w, QColor color);
void setForeground(QWidget* w, QColor color);

}  // namespace ui
