#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "editor/Regels.h"
#include "games/common/ListRules.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class Dialogs;
}

namespace editor {

// The list editor's window, for parents and teachers: the lists by game on the left, the words
// of the chosen list on the right, each line checked as it is typed.
class frmWoorden : public QWidget {
public:
    frmWoorden(ui::Dialogs& dialogs, QString eigenMap, QString gewoneMap,
               games::KnownWord bekend = {}, QWidget* parent = nullptr);

    QTreeWidget* lstLijsten = nullptr;
    QLabel* lblRegel = nullptr;    // the list's rules in one sentence
    QLabel* lblBestand = nullptr;  // which list the game plays now
    QPlainTextEdit* txtWoorden = nullptr;
    QPlainTextEdit* txtProblemen = nullptr;  // beside each line, what is wrong with it
    QLabel* lblAantal = nullptr;
    QLabel* lblMelding = nullptr;  // the outcome of the last button
    QPushButton* cmdImporteren = nullptr;
    QPushButton* cmdBewaren = nullptr;
    QPushButton* cmdTerugzetten = nullptr;

    // The dictionary arrives after the window is up: loading it takes a moment.
    void ZetWoordenboek(games::KnownWord bekend);
    // Shows a list by its file name; false when the player keeps unsaved words instead.
    bool KiesLijst(const QString& bestand);
    const games::ListRules* lijst() const { return lijst_; }
    const QList<RegelUitslag>& uitslagen() const { return uitslagen_; }
    // Adds the lines of a text file below the words; false when it cannot be read.
    bool Importeer(const QString& pad);
    void cmdBewaren_Click();
    void cmdTerugzetten_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void maakScherm();
    void vulLijsten();
    void lstLijsten_Changed(QTreeWidgetItem* item, QTreeWidgetItem* vorige);
    void cmdImporteren_Click();
    void txtWoorden_Changed();
    void ToonBestand();
    bool MagWeg();
    QString eigenPad() const;

    ui::Dialogs& dialogs_;
    const QString eigenMap_;
    const QString gewoneMap_;
    games::KnownWord bekend_;
    const games::ListRules* lijst_ = nullptr;
    QList<RegelUitslag> uitslagen_;
    bool gewijzigd_ = false;
    bool laden_ = false;
};

}  // namespace editor
