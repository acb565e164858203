#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "ui/Screen.h"

namespace ui {
namespace {

constexpr char kActsAsButton[] = "ui_actsAsButton";

// A screen is a top-level window: read as one, named by its title.
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle().simplified();
        return QAccessibleWidget::text(t);
    }
};

// A control that paints itself and is clicked like a button.
class ClickableAccessible : public QAccessibleWidget {
public:
    explicit ClickableAccessible(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Button) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names.prepend(pressAction());  // played: no action
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Later, from the event loop: the reader's call returns first, whatever the click
        // opens (a box waits for its answer).
        QPointer<QWidget> control = widget();
        QMetaObject::invokeMethod(
            control,
            [control] {
                if (control && pressable(control)) QMetaObject::invokeMethod(control, "clicked");
            },
            Qt::QueuedConnection);
    }

private:
    static bool pressable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(kActsAsButton).toBool()) return new ClickableAccessible(widget);
    if (qobject_cast<Screen*>(object)) return new ScreenAccessible(widget);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void actAsButton(QWidget* control, const QString& name) {
    installAccessibility();
    control->setProperty(kActsAsButton, true);
    control->setAccessibleName(name);
    // A reader that already asked about the control keeps its answer: let it ask again.
    if (QAccessible::isActive())
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(control);
            known && known->role() != QAccessible::Button)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

}  // namespace ui
