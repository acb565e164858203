#include "ui/Screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Controls.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

namespace ui {

Screen::Screen(const QString& title, QColor background, QWidget* parent)
    : QWidget(parent, Qt::Window), background_(background) {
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
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    return menuBar_;
}

QMenu* Screen::addMenu(const QString& title) {
    return menuBar()->addMenu(title);
}

QAction* Screen::addMenuItem(QMenu* menu, const QString& caption, std::function<void()> onClick) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
    return action;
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
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

void Screen::unload() {
    if (unloading_) return;
    unloading_ = true;
    for (Timer* t : findChildren<Timer*>()) t->setEnabled(false);
    qApp->removeEventFilter(this);
    hide();
    emit unloaded();
    deleteLater();
}

void Screen::letEventsRun() {
    QCoreApplication::processEvents();
}

bool Screen::Form_KeyPress(int) {
    return false;
}

void Screen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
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
    if (e->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(e);
        auto* w = static_cast<QWidget*>(watched);
        // A key travels up from the focused control to the window, one parent at a time; the
        // screen takes it once, at the first control it reaches. The event's address alone
        // cannot tell: the next key may well be built at the same place.
        const bool travellingUp = key == lastKey_ && lastKeyAt_ && w == lastKeyAt_->parentWidget();
        lastKey_ = key;
        lastKeyAt_ = w;
        // Alt with a key is a command for the menu bar, not a character typed.
        const bool typed = !key->text().isEmpty() && !(key->modifiers() & Qt::AltModifier);
        if (w->window() == this && !travellingUp && typed) {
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
        if (!w->childAt(mouse->position().toPoint())) Form_MouseMove();
    }
    return QWidget::eventFilter(watched, e);
}

void Screen::relayout() {
    const QSize area = stage_->size();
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
