#include <QApplication>

#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/Twips.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::Screen screen(QStringLiteral("   RAADWOORD"), QColor(0xFF, 0xE0, 0xC0));
    auto* label = new ui::Label(screen.canvas(), QStringLiteral("Raadwoord"));
    ui::setFont(label, {QStringLiteral("Arial"), 32.25, true});
    ui::setTwips(label, 3000, 3000, 6000, 1200);
    screen.showScreen();
    return app.exec();
}
