#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

class QMenuBar;
class QMenu;
class QPushButton;
class QAction;
class QKeyEvent;

namespace ui {

// A full-screen window whose controls live on a design canvas measured in twips. The canvas
// is scaled evenly to fill the window; the rest is painted in the background colour.
class Screen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultWidthTwips = 12000;
    static constexpr int kDefaultHeightTwips = 8400;

    Screen(const QString& title, QColor background, QWidget* parent = nullptr);
    ~Screen() override;

    // The parent of every control of the screen.
    QWidget* canvas() const { return canvas_; }
    void setDesignSize(int widthTwips, int heightTwips);
    QSize designSize() const { return design_; }
    double scale() const { return scale_; }
    double twipsPerPixel() const;

    QMenuBar* menuBar();
    QMenu* addMenu(const QString& title);
    QAction* addMenuItem(QMenu* menu, const QString& caption, std::function<void()> onClick);
    // Opens the first menu of the menu bar that can be opened, as a click on its title does;
    // false when there is none.
    bool openMenu();

    // The button Return presses, wherever on the screen the keyboard is (a button with the
    // focus still takes Space for itself).
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;

    // A screen without a close box can only be closed by the program itself.
    void setCloseBox(bool closeBox);
    bool hasCloseBox() const { return closeBox_; }

    // Maximised, filling the available area even without a window manager; a minimised
    // screen comes back.
    void showScreen();
    void hideScreen() { hide(); }
    // Whether clicks and keys reach the screen: not once it has been hidden or is unloading,
    // so a click that arrives after the screen made way for another opens nothing twice.
    bool takesInput() const;
    // Removes the screen with all its state; its timers stop at once.
    void unload();

    // Lets pending events run once, from inside a handler. Clicks and keys wait until the
    // handler has finished, so no handler runs inside another.
    static void letEventsRun();

signals:
    void unloaded();

protected:
    // Every key pressed on the screen or one of its controls, as a character code.
    // Return true to swallow the key.
    virtual bool Form_KeyPress(int keyAscii);
    // Inside Form_KeyPress: whether the key is a repeat of a key held down.
    bool keyIsAutoRepeat() const { return keyRepeats_; }
    // The pointer moves over the bare background of the screen.
    virtual void Form_MouseMove() {}
    // The same, with the pointer's place on the canvas in twips (outside it when the pointer
    // is on the margin around the canvas). Calls Form_MouseMove().
    virtual void Form_MouseMoveAt(QPoint twips);

    void resizeEvent(QResizeEvent* e) override;
    // Return for the default button, F10 for the menu bar: the keys no control took.
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void relayout();
    void scaleMenus();
    void comeBackFromMinimised();
    void giveKeyboardBack();

    QWidget* stage_;
    QWidget* canvas_;
    QMenuBar* menuBar_ = nullptr;
    QPointer<QPushButton> defaultButton_;
    QColor background_;
    QSize design_{kDefaultWidthTwips, kDefaultHeightTwips};
    double scale_ = 1.0;
    bool closeBox_ = false;
    bool unloading_ = false;
    bool maximised_ = false;  // shown with showScreen
    QSize laidOutArea_;       // what relayout() last laid out
    QSize laidOutDesign_;
    // The key on its way up from the focused control, and the control it last reached.
    const QKeyEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyAt_;
    QPointer<QWidget> focusBeforeMenu_;  // where the keyboard goes back when a menu closes
    bool keyRepeats_ = false;
};

}  // namespace ui
