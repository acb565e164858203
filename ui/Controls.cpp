/*
 * Builds the program's controls on Qt widgets: labels, command buttons, frames, tick and option
 * buttons, and one- and multi-line text boxes. The two palette helpers colour each control, and
 * setBackground also colours screens. Label stores the letter it was given in full_. Whenever its
 * caption, letter, size or visibility changes, it shrinks a copy of that letter one pixel at a
 * time until the text fits. fitting_ keeps that self-made font change from replacing full_.
 * CommandButton and Frame draw their own faces, so the colour given is the colour shown.
 */
#include "ui/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "ui/Twips.h"

namespace ui {

// Window, Base and Button are all set, so a widget drawn with any of these roles shows this one
// colour. Auto-fill makes the widget paint it instead of showing its parent through.
void setBackground(QWidget* w, QColor color) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Button, color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Only text roles change and auto-fill is left alone, so a transparent label stays transparent.
void setForeground(QWidget* w, QColor color) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    w->setPalette(pal);
}

// fore_ starts black, so foreColor() has a value before any setForeColor. Plain text shows a
// caption's markup characters as they are.
Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent), fore_(Qt::black) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

// An unchanged caption returns here, so no name change is announced to the reader and no refit
// runs.
void Label::setCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    if (spoken_) setAccessibleName(spoken_(caption));  // announced as a change of name
    setTwips(this, twips(this));                       // a self-sizing label follows its text
    // Fitting comes last, after the geometry may have followed the new text.
    fitText();
}

// An empty form clears any accessible name set earlier.
void Label::setSpokenForm(std::function<QString(const QString& caption)> form) {
    spoken_ = std::move(form);
    setAccessibleName(spoken_ ? spoken_(text()) : QString());
}

// Measures the text as the label draws it: aligned, wrapped when wrapping is on, inside
// contentsRect. It fits only when the whole bounding box lies inside that room. An empty text
// always fits.
bool Label::textFits(const QFont& font) const {
    if (text().isEmpty()) return true;
    const QRect room = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    return room.contains(QFontMetrics(font).boundingRect(room, flags, text()));
}

void Label::fitText() {
    // A label that sizes itself to its text, or takes its letter from its frame, keeps it.
    if (fitting_ || isAutoSize(this) || !hasOwnFont(this)) return;
    // pixelSize() is -1 for a letter given in points, so such a label is never shrunk.
    const int full = full_.pixelSize();
    if (full <= 0) return;
    // Full 20 px gives max(16, 14) = 16. Full 16 px gives max(13, 14) = 14. Full 12 px gives
    // max(10, 12) = 12, so a letter already under 14 px never shrinks.
    const int least =
        std::max(static_cast<int>(std::ceil(full * kLeastShrink)), std::min(full, kLeastPixels));
    // A hidden label keeps its full letter: its size may change before it shows.
    QFont fitted = full_;
    // Each pass that still does not fit drops one pixel. With full 20 and least 16, the loop stops
    // at 16 even if the text still overflows.
    for (int pixels = full; isVisible() && pixels > least && !textFits(fitted); --pixels)
        fitted.setPixelSize(pixels - 1);
    // Returning early avoids a FontChange event and a repaint when the fitted letter is already in
    // use.
    if (fitted == font()) return;
    // fitting_ is set so changeEvent ignores the FontChange from this setFont and does not take
    // the shrunk letter as the full one.
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

// A letter set from outside becomes the new full letter and is fitted again at once.
void Label::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() != QEvent::FontChange || fitting_) return;
    full_ = font();
    fitText();
}

// A new size changes the room, so the letter is fitted again.
void Label::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    fitText();
}

// Fitting is skipped while hidden, so it is done on showing.
void Label::showEvent(QShowEvent* e) {
    QLabel::showEvent(e);
    fitText();
}

// The colour is kept in fore_ so foreColor() returns exactly what was set.
void Label::setForeColor(QColor color) {
    fore_ = color;
    setForeground(this, color);
}

void Label::setBackColor(QColor color) {
    setBackground(this, color);
}

// The text stays at the top either way; only the horizontal alignment changes.
void Label::setCentered(bool centered) {
    setAlignment((centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

// A click counts only for a left button released inside the label, so pressing and dragging off
// cancels it. The base handler still runs.
void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

// StrongFocus lets both Tab and clicks focus the button. With autoDefault off, focus never makes
// it the dialog's default for Enter. An invalid colour keeps the style's own face.
CommandButton::CommandButton(QWidget* parent, const QString& caption, QColor backColor)
    : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    if (backColor.isValid()) setBackColor(backColor);
}

// The style sheet replaces the style's look. The border is the colour darkened by 1.4, the focus
// border darkened by 2.2, and the text black, or grey when disabled.
void CommandButton::setBackColor(QColor color) {
    back_ = color;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                 " border: 2px outset %2; border-radius: 4px; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:focus { border-color: %3; }"
                                 "QPushButton:disabled { color: #808080; }")
                      .arg(color.name(), color.darker(140).name(), color.darker(220).name()));
}

void CommandButton::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

// Wrapped mode draws the button face with its text cleared, then the caption centred and wrapped
// within half the style's button margin on each side. Mnemonic underlines are kept.
void CommandButton::paintEvent(QPaintEvent* e) {
    if (!wordWrap_) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    p.drawItemText(rect().adjusted(margin, 0, -margin, 0),
                   Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                   isEnabled(), text(), QPalette::ButtonText);
}

Frame::Frame(QWidget* parent, const QString& caption, QColor backColor)
    : QGroupBox(caption, parent) {
    if (backColor.isValid()) setColors(backColor);
}

// An invalid caption colour leaves the current text colour as it is.
void Frame::setColors(QColor back, QColor captionColor) {
    setBackground(this, back);
    if (captionColor.isValid()) setForeground(this, captionColor);
}

void Frame::setBorderless(bool borderless) {
    borderless_ = borderless;
    update();
}

// The whole area is filled first with the palette's Window colour, which setColors sets.
void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor back = backColor();
    p.fillRect(rect(), back);
    if (borderless_) return;
    const QString caption = title();
    const QFontMetrics metrics(font());
    // The edge runs through the middle of the caption, as on a classic frame.
    const int edgeTop = caption.isEmpty() ? 0 : metrics.height() / 2;
    // The rectangle drops half a caption height at the top, and its right and bottom shrink by one
    // so both outlines stay inside the widget.
    const QRect edge = rect().adjusted(0, edgeTop, -1, -1);
    // A dark outline, then a light one offset by one pixel, draws an etched edge.
    p.setPen(back.darker(160));
    p.drawRect(edge.adjusted(0, 0, -1, -1));
    p.setPen(back.lighter(125));
    p.drawRect(edge.adjusted(1, 1, 0, 0));
    if (caption.isEmpty()) return;
    // The caption stands a little in from the left edge, on the frame's own colour.
    const int indent =
        std::max(4, static_cast<int>(std::lround(120 * scaleOf(this) / kTwipsPerPixel)));
    // Half a space of padding on each side. Filling the caption's box with the back colour blanks
    // the edge line behind the text.
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const QRect label(indent, 0, metrics.horizontalAdvance(caption) + 2 * gap, metrics.height());
    p.fillRect(label, back);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

CheckBox::CheckBox(QWidget* parent, const QString& caption, bool ticked)
    : QCheckBox(caption, parent) {
    setChecked(ticked);
}

void CheckBox::setForeColor(QColor color) {
    setForeground(this, color);
}

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : QRadioButton(caption, parent) {}

TextBox::TextBox(QWidget* parent, const QString& text) : QLineEdit(text, parent) {}

// The scroll bar is always shown, and lines wrap at the box's width.
MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& text, bool readOnly,
                                   QColor backColor)
    : QPlainTextEdit(text, parent) {
    setReadOnly(readOnly);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (backColor.isValid()) setBackground(this, backColor);
    // Keyboard selection would bring a blinking cursor into a text nobody can edit.
    if (readOnly) setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// On a read-only box, Ctrl+Home and Ctrl+End jump the view to the top or bottom through the scroll
// bar. Every other key, and any editable box, goes to the base handler.
void MultiLineTextBox::keyPressEvent(QKeyEvent* e) {
    if (isReadOnly() && e->modifiers() == Qt::ControlModifier &&
        (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
        verticalScrollBar()->triggerAction(e->key() == Qt::Key_End
                                               ? QAbstractSlider::SliderToMaximum
                                               : QAbstractSlider::SliderToMinimum);
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

}  // namespace ui
