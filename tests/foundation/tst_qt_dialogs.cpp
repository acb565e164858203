#include <QDialog>
#include <QFontMetrics>
#include <QTimer>
#include <QtTest>

#include "ui/QtDialogs.h"

// The real boxes, as a window manager frames them: its title bar writes the title larger and
// bold, beside its own buttons, so a box only as wide as its text shows the title cut short.
class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void boxesAreWideEnoughForTheirTitle_data();
    void boxesAreWideEnoughForTheirTitle();
};

namespace {

class OpenDialogs : public ui::QtDialogs {
public:
    using ui::Dialogs::msgBox;
};

}  // namespace

void QtDialogsTest::boxesAreWideEnoughForTheirTitle_data() {
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("message") << false << "OEPS !  HET SPREEKWOORD WERD NIET GEVONDEN !"
                             << "Jammer.";
    QTest::newRow("question") << false << "  PRIMA.  JE HAALDE EEN HOGE SCORE."
                              << "Wil je het scorebord zien ?";
    QTest::newRow("name") << true << "WELKOM BIJ RAADWOORD 6"
                          << "Hoe heet je ?";
}

void QtDialogsTest::boxesAreWideEnoughForTheirTitle() {
    QFETCH(bool, input);
    QFETCH(QString, title);
    QFETCH(QString, text);
    OpenDialogs dialogs;
    int width = -1;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        box->reject();
    });
    if (input)
        dialogs.inputBox(text, title);
    else
        dialogs.msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Information, title);

    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    const int buttons = 4 * QFontMetrics(bold).height();
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title.trimmed()) + buttons,
             qPrintable(QString::number(width)));
}

QTEST_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
