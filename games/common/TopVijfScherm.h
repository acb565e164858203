#pragma once

#include <QLine>
#include <QList>
#include <QRect>
#include <QStringList>
#include <array>
#include <vector>

#include "games/common/ScoreTable.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/Screen.h"
#include "ui/Shape.h"
#include "ui/Twips.h"

namespace games {

// A heading above the table.
struct TopVijfKop {
    QString tekst;
    QRect vak;  // twips
    ui::FontSpec letter;
};

// A column of numbers, one cell per row.
struct TopVijfKolom {
    int links = 0;
    int breedte = 0;
    Qt::Alignment uitlijning = Qt::AlignHCenter;
};

// How one top-5 table looks: everything that differs between the games' tables.
struct TopVijfVorm {
    QString titel;
    QSize ontwerp;      // the design size in twips
    int eersteRij = 0;  // top of the first row; each next row lies 720 lower
    int rangLinks = 0;  // the rank number before each row
    int naamLinks = 0;  // the name column, two lines high
    QList<TopVijfKop> koppen;
    QList<TopVijfKolom> getallen;
    QList<QLine> lijnen;
    QRect proficiat;      // "Proficiat met je resultaat !"
    QPoint sluiten;       // the top left of "Sluiten"
    bool omslaan = true;  // whether headings, numbers and "Proficiat" wrap their words
};

// The screen of a top-5 table: five rows of a name and numbers under their headings, the best
// row in blue, with "Sluiten" below. A row the file does not fill shows no name and 0 in its
// number columns.
class TopVijfScherm : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kRijHoogte = 720;

    explicit TopVijfScherm(const TopVijfVorm& vorm);

    // Fills the rows from the top: the name, then the numbers in column order.
    void vulRijen(const QList<QStringList>& rijen);
    // Marks the row a score was just written into (0 for the best), so the player finds their
    // own name at once; -1 marks none.
    void markeerRij(int rij);

    virtual void cmdSluiten_Click() = 0;

    ui::Image* imgHelp = nullptr;
    ui::Shape* nieuweRij = nullptr;  // the band behind a new score's row; hidden until marked
    std::vector<ui::Label*> koppen;
    std::array<ui::Label*, kTopRows> rangen{};
    std::array<ui::Label*, kTopRows> namen{};
    std::vector<std::array<ui::Label*, kTopRows>> getallen;  // per column
    std::vector<ui::Line*> lijnen;
    ui::Label* proficiat = nullptr;
    ui::CommandButton* cmdSluiten = nullptr;

private:
    int rijLinks_ = 0;
    int rijRechts_ = 0;
    int eersteRij_ = 0;
};

}  // namespace games
