// The floor of the start-up benchmark: a Qt window that does nothing, shown maximised like the
// program's splash, so the figures of the real program can be read against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setStyleSheet(QStringLiteral("background: #C0C0C0"));
    window.showMaximized();
    return QApplication::exec();
}
