#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <functional>

// The box the words are typed in: Tab leaves it, lines with a problem are marked, and a paste
// beyond what the editor takes in is cut before any work starts.
namespace editor {

enum class Markering : quint8 { Geen, Waarschuwing, Fout };

class WoordenVak : public QPlainTextEdit {
public:
    explicit WoordenVak(QWidget* parent = nullptr);

    // One mark per line; painted for the lines in view only, so a long list costs nothing.
    void zetMarkeringen(QList<Markering> markeringen);

    struct ZichtbareRegel {
        int regel;    // the line (block) number
        QRectF vlak;  // in the viewport
    };
    QList<ZichtbareRegel> zichtbareRegels() const;

    // Called with the text of `ingekortMelding` when a paste was cut.
    std::function<void()> opIngekort;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Markering> markeringen_;
};

// Beside the word box: the reason of each line in view, at the height of its line. Painted
// rather than held as text, so ten thousand lines cost no more than the twenty in view.
class RedenenVak : public QWidget {
public:
    RedenenVak(WoordenVak* vak, std::function<QString(int regel)> reden, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    WoordenVak* vak_;
    std::function<QString(int)> reden_;
};

}  // namespace editor
