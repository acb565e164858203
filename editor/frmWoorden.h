#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "editor/Regels.h"
#include "lists/ListCheck.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class Dialogs;
}

namespace editor {

class RedenenVak;
class WoordenVak;

// The list editor's window, for parents and teachers: the lists by game on the left, the words
// of the chosen list on the right, each line checked as it is typed.
class frmWoorden : public QWidget {
public:
    frmWoorden(ui::Dialogs& dialogs, QString eigenMap, QString gewoneMap,
               lists::KnownWord bekend = {}, QWidget* parent = nullptr);

    QTreeWidget* lstLijsten = nullptr;
    QLabel* lblWoordenboek = nullptr;  // shown when words cannot be checked for spelling
    QLabel* lblRegel = nullptr;        // the list's rules in one sentence
    QLabel* lblBestand = nullptr;      // which list the game plays now
    WoordenVak* txtWoorden = nullptr;
    RedenenVak* txtProblemen = nullptr;  // beside each line, what is wrong with it
    QLabel* lblReden = nullptr;          // the whole reason of the line with the cursor
    QLabel* lblAantal = nullptr;
    QLabel* lblMelding = nullptr;  // the outcome of the last button
    QPushButton* cmdGewoon = nullptr;
    QPushButton* cmdTekstbestand = nullptr;
    QPushButton* cmdBewaren = nullptr;
    QPushButton* cmdTerugzetten = nullptr;
    QPushButton* cmdExporteren = nullptr;
    QPushButton* cmdImporteren = nullptr;

    // The dictionary arrives after the window is up: loading it takes a moment. An empty one
    // means there is none, which the window says.
    void ZetWoordenboek(lists::KnownWord bekend);
    // Shows a list by its file name; false when the player keeps unsaved words instead.
    bool KiesLijst(const QString& bestand);
    const lists::ListRules* lijst() const { return lijst_; }
    // One result per line, every line checked.
    const QList<RegelUitslag>& uitslagen();
    // Lines are still being checked, a slice at a time.
    bool bezigMetControleren() const { return !controle_.klaar(); }
    // The reason shown beside a line.
    QString reden(int regel) const;
    // Adds the lines of a text file below the words; false when it cannot be read.
    bool Importeer(const QString& pad);
    // Takes over the own lists kept in a folder by "Exporteren…".
    bool ImporteerMap(const QString& map);
    // Writes all own lists into a new folder inside `map`.
    bool ExporteerNaar(const QString& map);
    void cmdBewaren_Click();
    void cmdTerugzetten_Click();
    void cmdGewoon_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void maakScherm();
    void zetGrootte();
    void vulLijsten();
    void selecteer(const QString& bestand);
    void laadLijst(const lists::ListRules* rules);
    void lstLijsten_Changed(QTreeWidgetItem* item, QTreeWidgetItem* vorige);
    void cmdTekstbestand_Click();
    void cmdExporteren_Click();
    void cmdImporteren_Click();
    void txtWoorden_Changed();
    void controleerOpnieuw();
    void controleerVerder();
    void toonUitslagen();
    void toonReden();
    void voegToe(const QString& tekst, bool vervang);
    void ToonBestand();
    bool MagWeg();
    // Every question here would throw words away on "Ja"; the program's boxes answer "Nee" to
    // Return.
    int vraag(const QString& tekst, const QString& titel);
    QString eigenPad() const;
    QString gewoonPad() const;

    ui::Dialogs& dialogs_;
    const QString eigenMap_;
    const QString gewoneMap_;
    const lists::ListRules* lijst_ = nullptr;
    RegelControle controle_;
    QTimer verder_;  // the next slice of a long check
    bool gewijzigd_ = false;
    bool laden_ = false;
    int nietBewaard_ = 0;  // lines left out by the last save, still in the box
    // The own list as it was read or written here; nothing when there was none. Another
    // editor's change shows as a difference.
    std::optional<QByteArray> opSchijf_;
};

}  // namespace editor
