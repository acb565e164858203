/*
 * A plain text box for the word list, and a strip beside it for reasons. WoordenVak paints a
 * coloured band behind each marked line, cuts pasted text to the editor's limits and reports a cut
 * through opIngekort; RedenenVak draws each visible line's reason level with that line, using the
 * box's zichtbareRegels, and repaints whenever the box asks for an update. Both look lines up by
 * block number, so markings and reasons are indexed by line.
 */
#include "editor/WoordenVak.h"

#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include "editor/Grenzen.h"

namespace editor {
namespace {

QColor kleur(Markering m) {
    // Fout is light red; any other marking is light yellow.
    return m == Markering::Fout ? QColor(0xFF, 0xD8, 0xD8) : QColor(0xFF, 0xF4, 0xC0);
}

}  // namespace

WoordenVak::WoordenVak(QWidget* parent) : QPlainTextEdit(parent) {
    // A tab is never part of a word: Tab and Shift+Tab move on, as in every other field.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void WoordenVak::zetMarkeringen(QList<Markering> markeringen) {
    // Equal markings schedule no repaint, so setting them after every check does nothing when
    // nothing changed.
    if (markeringen == markeringen_) return;
    markeringen_ = std::move(markeringen);
    viewport()->update();
}

QList<WoordenVak::ZichtbareRegel> WoordenVak::zichtbareRegels() const {
    QList<ZichtbareRegel> regels;
    const QPointF verschuiving = contentOffset();
    const int hoogte = viewport()->height();
    // Walks from the first visible block until a block's top lies below the viewport, so a partly
    // shown last line is included; rectangles are in viewport coordinates.
    for (QTextBlock blok = firstVisibleBlock(); blok.isValid(); blok = blok.next()) {
        const QRectF vlak = blockBoundingGeometry(blok).translated(verschuiving);
        if (vlak.top() > hoogte) break;
        regels.append({blok.blockNumber(), vlak});
    }
    return regels;
}

void WoordenVak::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    // blockCount and characterCount measure what the box already holds, so the paste gets only the
    // room that is left.
    const Ingekort ingekort =
        binnenGrenzen(source->text(), blockCount(), document()->characterCount());
    insertPlainText(ingekort.tekst);
    // With opIngekort unset the text is still cut, only without a message.
    if (ingekort.ingekort && opIngekort) opIngekort();
}

void WoordenVak::paintEvent(QPaintEvent* event) {
    {
        QPainter verf(viewport());
        for (const ZichtbareRegel& r : zichtbareRegels()) {
            // Lines beyond the list of markings count as unmarked.
            const Markering m = markeringen_.value(r.regel, Markering::Geen);
            if (m == Markering::Geen) continue;
            verf.fillRect(QRectF(0, r.vlak.top(), viewport()->width(), r.vlak.height()), kleur(m));
        }
    }
    QPlainTextEdit::paintEvent(event);
}

RedenenVak::RedenenVak(WoordenVak* vak, std::function<QString(int)> reden, QWidget* parent)
    : QWidget(parent), vak_(vak), reden_(std::move(reden)) {
    setFont(vak->font());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Every update request from the box, scrolling included, repaints the reasons so they stay
    // level with their lines.
    connect(vak, &QPlainTextEdit::updateRequest, this, [this] { update(); });
}

void RedenenVak::paintEvent(QPaintEvent*) {
    QPainter verf(this);
    verf.setPen(QColor(0xA0, 0x00, 0x00));
    const int links = 4;
    const int breedte = width() - 2 * links;
    // The viewport sits inside the word box's frame; line up with its lines.
    const int boven = vak_->viewport()->mapTo(vak_, QPoint()).y();
    for (const WoordenVak::ZichtbareRegel& r : vak_->zichtbareRegels()) {
        const QString reden = reden_(r.regel);
        if (reden.isEmpty()) continue;
        const QRectF vlak(links, r.vlak.top() + boven, breedte, r.vlak.height());
        // A reason wider than the strip is cut with an ellipsis; the tooltip shows it whole.
        verf.drawText(vlak, Qt::AlignLeft | Qt::AlignVCenter,
                      fontMetrics().elidedText(reden, Qt::ElideRight, breedte));
    }
}

// A reason cut short at the edge is whole in its tooltip.
bool RedenenVak::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* hulp = static_cast<QHelpEvent*>(event);
    const int boven = vak_->viewport()->mapTo(vak_, QPoint()).y();
    for (const WoordenVak::ZichtbareRegel& r : vak_->zichtbareRegels()) {
        // The hovered line is the one whose rectangle, shifted by the viewport's offset, holds the
        // pointer's height.
        if (hulp->pos().y() >= r.vlak.top() + boven && hulp->pos().y() < r.vlak.bottom() + boven) {
            const QString reden = reden_(r.regel);
            if (!reden.isEmpty()) {
                QToolTip::showText(hulp->globalPos(), reden, this);
                return true;
            }
        }
    }
    // With no reason under the pointer, any tooltip is hidden and the event still counts as
    // handled.
    QToolTip::hideText();
    event->ignore();
    return true;
}

}  // namespace editor
