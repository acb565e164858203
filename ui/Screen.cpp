#include "ui/Screen.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Desktop.h"
#include "ui/PlayerInput.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

namespace ui {
namespace {

// The menu bar and its menus read like the screen's other texts: Arial 9.75 at the canvas's
// scale, never smaller than the desktop's own menus.
constexpr double kMenuPoints = 9.75;

// How showScreen() shows a screen. On Wayland full screen: a compositor there never says that a
// window was minimised, so a screen minimised from its title bar could never come back; a
// full-screen window has no title bar to do it from.
Qt::WindowState shownState() {
    return onWayland() ? Qt::WindowFullScreen : Qt::WindowMaximized;
}

}  // namespace

Screen::Screen(const QString& title, QColor background, QWidget* parent)
    : QWidget(parent, Qt::Window), background_(background) {
    installAccessibility();
    setWindowTitle(title);
    setCloseBox(false);
    setBackground(this, background);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    stage_ = new QWidget(this);
    setBackground(stage_, background);
    layout->addWidget(stage_, 1);
    canvas_ = new QWidget(stage_);
    setBackground(canvas_, background);
    for (QWidget* w : {stage_, canvas_}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    qApp->installEventFilter(this);
    relayout();
}

Screen::~Screen() {
    qApp->removeEventFilter(this);
#ifdef __GLIBC__
    // A closed screen leaves megabytes of pictures freed inside the heap; hand them back to
    // the system once the screen and its controls are gone, so many visits do not add up.
    QTimer::singleShot(0, qApp, [] { malloc_trim(0); });
#endif
}

void Screen::setDesignSize(int widthTwips, int heightTwips) {
    design_ = QSize(widthTwips, heightTwips);
    relayout();
}

double Screen::twipsPerPixel() const {
    return kTwipsPerPixel / scale_;
}

QMenuBar* Screen::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // A menu bar wears the desktop's colours, not the screen's: on a black screen it would
        // otherwise show black captions on black.
        const QPalette desktop = QApplication::palette(menuBar_);
        QPalette own;
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const auto r = static_cast<QPalette::ColorRole>(role);
                own.setColor(group, r, desktop.color(group, r));  // set, so not inherited
            }
        menuBar_->setPalette(own);
        menuBar_->setAutoFillBackground(true);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

QMenu* Screen::addMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    scaleMenus();
    connect(menu, &QMenu::aboutToShow, this, [this] {
        if (focusWidget() != menuBar_) focusBeforeMenu_ = focusWidget();
    });
    // Checked once the menu is gone, when it is known whether another menu took its place.
    connect(menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { giveKeyboardBack(); }); });
    return menu;
}

void Screen::giveKeyboardBack() {
    // A menu closed with Escape leaves the menu bar holding the keyboard, its title lit, so
    // that the next key would go to the menu bar: letters lost, Space or Enter opening the
    // menu again. The keyboard goes back to where it was before the menu opened.
    if (!menuBar_ || QApplication::activePopupWidget() || !menuBar_->hasFocus()) return;
    if (focusBeforeMenu_ && focusBeforeMenu_->isVisible() && focusBeforeMenu_->isEnabled())
        focusBeforeMenu_->setFocus(Qt::OtherFocusReason);
    else
        menuBar_->clearFocus();
}

QAction* Screen::addMenuItem(QMenu* menu, const QString& caption, std::function<void()> onClick) {
    QAction* action = menu->addAction(caption);
    if (menu->font() != menuBar()->font()) menu->setFont(menuBar()->font());
    connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
    return action;
}

void Screen::setDefaultButton(QPushButton* button) {
    if (defaultButton_) defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button) button->setDefault(true);  // drawn as the default, as a dialog's would be
}

QPushButton* Screen::defaultButton() const {
    return defaultButton_;
}

void Screen::keyPressEvent(QKeyEvent* e) {
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (plain && enter && defaultButton_ && defaultButton_->isVisible() &&
        defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    // The desktop's key for the menu bar: its first menu opens, the arrows go on from there.
    if (plain && e->key() == Qt::Key_F10 && openMenu()) return;
    QWidget::keyPressEvent(e);
}

bool Screen::openMenu() {
    if (!menuBar_) return false;
    for (QAction* title : menuBar_->actions()) {
        if (!title->isVisible() || !title->isEnabled()) continue;
        menuBar_->setActiveAction(title);
        return true;
    }
    return false;
}

void Screen::setCloseBox(bool closeBox) {
    closeBox_ = closeBox;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
}

void Screen::showScreen() {
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        setGeometry(onWayland() ? s->geometry() : s->availableGeometry());
    maximised_ = true;
    setWindowState(
        (windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) |
        shownState());
    show();
    raise();
    activateWindow();
}

bool Screen::takesInput() const {
    // A screen never shown yet (being built) takes input; one hidden on purpose does not.
    return !unloading_ && !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void Screen::unload() {
    if (unloading_) return;
    unloading_ = true;
    for (Timer* t : findChildren<Timer*>()) t->setEnabled(false);
    // The filter stays until the screen is deleted: it swallows the clicks still on their way.
    hide();
    emit unloaded();
    deleteLater();
}

void Screen::letEventsRun() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Screen::Form_KeyPress(int) {
    return false;
}

void Screen::Form_MouseMoveAt(QPoint) {
    Form_MouseMove();
}

void Screen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    scaleMenus();
    relayout();
}

void Screen::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The screens have no minimise button, but a window manager may minimise them all the
    // same; with no task bar there would be no way back, so the screen returns at once.
    const bool minimisedNow =
        (e->type() == QEvent::WindowStateChange || e->type() == QEvent::ActivationChange) &&
        isMinimized();
    if (minimisedNow && isVisible() && takesInput())
        QTimer::singleShot(0, this, [this] { comeBackFromMinimised(); });
}

void Screen::comeBackFromMinimised() {
    if (!isMinimized() || !isVisible() || !takesInput()) return;
    Qt::WindowStates state = windowState() & ~Qt::WindowMinimized;
    if (maximised_) state |= shownState();
    setWindowState(state);
    show();
    raise();
    activateWindow();
}

void Screen::closeEvent(QCloseEvent* e) {
    if (!closeBox_ && !unloading_) {
        e->ignore();
        return;
    }
    e->accept();
    if (!unloading_) unload();
}

bool Screen::eventFilter(QObject* watched, QEvent* e) {
    if (isPlayerInput(e->type()) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && !takesInput())
        return true;  // the screen has made way for another: a late click opens nothing
    if (e->type() == QEvent::Resize && watched == stage_) relayout();
    // A new key is announced before it is pressed, and a key ends with its release: the next
    // press is a new key, even if it is built where the last one was.
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyRelease)
        lastKey_ = nullptr;
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(e);
        auto* w = static_cast<QWidget*>(watched);
        // A key travels up from the focused control to the window, one parent at a time; the
        // screen takes it once, at the first control it reaches. The event's address alone
        // cannot tell: the next key may well be built at the same place.
        const bool travellingUp = key == lastKey_ && lastKeyAt_ && w == lastKeyAt_->parentWidget();
        lastKey_ = key;
        lastKeyAt_ = w;
        // Alt, Ctrl or Meta with a key is a command (for the menu bar, the desktop), not a
        // character typed; a dead key alone brings no text.
        constexpr Qt::KeyboardModifiers kCommand =
            Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
        const bool typed = !key->text().isEmpty() && !(key->modifiers() & kCommand);
        if (!travellingUp && typed) {
            const QByteArray latin = key->text().toLatin1();
            const int ascii = static_cast<unsigned char>(latin.isEmpty() ? 0 : latin.at(0));
            keyRepeats_ = key->isAutoRepeat();
            const bool swallowed = ascii != 0 && Form_KeyPress(ascii);
            keyRepeats_ = false;
            // A key handled inside Form_KeyPress (a box, events let run) must not make this
            // one look new when it goes on up.
            lastKey_ = key;
            lastKeyAt_ = w;
            if (swallowed) return true;
        }
    }
    if (e->type() == QEvent::MouseMove && (watched == stage_ || watched == canvas_)) {
        auto* mouse = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(watched);
        const QPoint at = mouse->position().toPoint();
        if (!w->childAt(at)) {
            const QPointF onCanvas = w == canvas_ ? QPointF(at) : QPointF(canvas_->mapFrom(w, at));
            const double tpp = twipsPerPixel();
            Form_MouseMoveAt(QPoint(static_cast<int>(std::lround(onCanvas.x() * tpp)),
                                    static_cast<int>(std::lround(onCanvas.y() * tpp))));
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Screen::scaleMenus() {
    if (!menuBar_) return;
    // From the whole window, not the stage: the menu bar's own height must not feed back.
    const double designW = double(design_.width()) / kTwipsPerPixel;
    const double designH = double(design_.height()) / kTwipsPerPixel;
    const double scale = std::max(0.05, std::min(width() / designW, height() / designH));
    QFont font(QStringLiteral("Arial"));
    const int desktop = QFontInfo(QApplication::font(menuBar_)).pixelSize();
    const double pixels = kMenuPoints * 20.0 * scale / kTwipsPerPixel;
    font.setPixelSize(std::max(desktop, static_cast<int>(std::lround(pixels))));
    if (menuBar_->font() != font) menuBar_->setFont(font);
    for (QMenu* menu : menuBar_->findChildren<QMenu*>())
        if (menu->font() != font) menu->setFont(font);
}

void Screen::relayout() {
    const QSize area = stage_->size();
    if (area == laidOutArea_ && design_ == laidOutDesign_) return;
    laidOutArea_ = area;
    laidOutDesign_ = design_;
    const double designW = double(design_.width()) / kTwipsPerPixel;
    const double designH = double(design_.height()) / kTwipsPerPixel;
    scale_ = std::max(0.05, std::min(area.width() / designW, area.height() / designH));
    const QSize canvasSize(qRound(designW * scale_), qRound(designH * scale_));
    canvas_->setGeometry(QRect(
        QPoint((area.width() - canvasSize.width()) / 2, (area.height() - canvasSize.height()) / 2),
        canvasSize));
    applyScale(canvas_, scale_);
}

}  // namespace ui
