#include "media/AnimGif.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "media/AnimFrames.h"
#include "media/BestandTekst.h"
#include "ui/Dialogs.h"
#include "ui/Screen.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

namespace media {

int TotaalFrames = 0;

namespace {

// Set on an element whose change to the next frame is a flash, so it is not shown too briefly.
constexpr char kFlashProperty[] = "flitsGrens";

// What is wrong with an animation that could not be loaded, told in the words of every other
// file problem. The screen goes on without it, or with the frames it had.
enum class Fout { Ontbreekt, Onleesbaar, GeenGif, Beschadigd, TeGroot };

bool failed(ui::Dialogs& dialogs, const QString& Bestand, Fout fout) {
    const QString naam = bestandNaam(Bestand);
    QString wat;
    switch (fout) {
        case Fout::Ontbreekt:
            wat = QStringLiteral("Het bestand %1 ontbreekt.").arg(naam);
            break;
        case Fout::Onleesbaar:
            wat = QStringLiteral("Het bestand %1 kan niet gelezen worden.").arg(naam);
            break;
        case Fout::GeenGif:
            wat = QStringLiteral("Het bestand %1 is geen bewegende prent (GIF).").arg(naam);
            break;
        case Fout::Beschadigd:
            wat = QStringLiteral(
                      "Het bestand %1 is beschadigd: niet elk beeld ervan kan gelezen "
                      "worden.")
                      .arg(naam);
            break;
        case Fout::TeGroot:
            wat = QStringLiteral("Het bestand %1 is te groot: zo groot is geen bewegende prent.")
                      .arg(naam);
            break;
    }
    dialogs.msgBox(wat + kRegel + waarHetProgrammaZoekt(Bestand) + kRegel + kRegel +
                       QStringLiteral("Het spel gaat verder zonder deze bewegende prent."),
                   ui::MsgButtons::Ok, ui::MsgIcon::Exclamation);
    return false;
}

void removeFrames(ui::ControlArray<ui::Image>& Beelden) {
    const int last = Beelden.ubound();
    for (int k = 1; k <= last; ++k) {
        if (ui::Image* element = Beelden[k]) element->hide();
        Beelden.unload(k);
    }
}

// A new element is a hidden copy of element 0, moved by the frame's image position. Frame
// positions are picture pixels at the design scale of the screen, where a pixel is 15 twips.
ui::Image* addFrame(ui::ControlArray<ui::Image>& Beelden, int index, const GifFrame& frame) {
    ui::Image* first = Beelden[0];
    auto* element = new ui::Image(first->parentWidget(), first->stretch(), first->border());
    element->hide();
    QRect place = ui::twips(first);
    place.translate(frame.left * ui::kTwipsPerPixel, frame.top * ui::kTwipsPerPixel);
    ui::setTwips(element, place);
    Beelden.add(index, element);
    return element;
}

}  // namespace

bool LaadAnimGif(const QString& Bestand, ui::ControlArray<ui::Image>& Beelden,
                 ui::Dialogs& dialogs) {
    if (Bestand.isEmpty() || !QFileInfo(Bestand).isFile()) {
        return failed(dialogs, Bestand, Fout::Ontbreekt);
    }
    if (!Beelden[0]) return false;  // no screen to show it on
    removeFrames(Beelden);

    QFile file(Bestand);
    if (!file.open(QIODevice::ReadOnly)) return failed(dialogs, Bestand, Fout::Onleesbaar);
    // One byte more than allowed tells a file that is too large, without reading it all.
    const QByteArray bytes = file.read(kLargestAnimationFile + 1);
    const bool readWhole = file.error() == QFileDevice::NoError;
    file.close();
    if (!readWhole) return failed(dialogs, Bestand, Fout::Onleesbaar);
    if (bytes.size() > kLargestAnimationFile) return failed(dialogs, Bestand, Fout::TeGroot);

    const GifSplit split = splitGif(bytes);
    if (split.status == GifSplit::Status::NotGif) {
        return failed(dialogs, Bestand, Fout::GeenGif);
    }
    if (split.status == GifSplit::Status::TooManyFrames || !framesCanFit(split))
        return failed(dialogs, Bestand, Fout::TeGroot);
    qint64 bytesLeft = kFramesBudget;
    for (int k = 0; k < split.frames.size(); ++k) {
        const GifFrame& frame = split.frames[k];
        const DecodedFrame decoded = decodeFrame(split, k, bytesLeft);
        if (decoded.status == DecodedFrame::Status::Unreadable)
            return failed(dialogs, Bestand, Fout::Beschadigd);
        if (decoded.status == DecodedFrame::Status::OverBudget)
            return failed(dialogs, Bestand, Fout::TeGroot);
        bytesLeft -= decoded.picture.sizeInBytes();
        ui::Image* element = k == 0 ? Beelden[0] : addFrame(Beelden, k, frame);
        element->setTag(QString::number(frame.delayMs));
        element->setPicture(decoded.picture);
        ui::Screen::letEventsRun();
        // The screen may have been closed while events ran.
        if (!Beelden[0]) return false;
    }
    if (split.status == GifSplit::Status::BrokenFrame)
        return failed(dialogs, Bestand, Fout::Beschadigd);
    const int last = Beelden.ubound();
    for (int k = 0; k <= last; ++k) {
        ui::Image* shown = Beelden[k];
        const ui::Image* next = Beelden[k == last ? 0 : k + 1];
        if (shown && next)
            shown->setProperty(kFlashProperty,
                               last > 0 && flashesBetween(shown->picture(), next->picture()));
    }
    TotaalFrames = last;
    return true;
}

int frameDelayMs(const ui::Image* element) {
    if (!element) return 0;
    bool ok = false;
    const int ms = element->tag().trimmed().toInt(&ok);
    if (!ok) return 0;
    const int shown = ms < kShortestDelayMs ? kStandInDelayMs : ms;
    return element->property(kFlashProperty).toBool() ? std::max(shown, kFlashFrameMs) : shown;
}

void tmrAnimGif_Timer(ui::ControlArray<ui::Image>& Beelden, int& FrameNr, ui::Timer& timer) {
    // A frame that is not there (the last load was of another, longer animation, or stopped
    // half-way) ends the cycle as the last frame does.
    if (FrameNr >= 0 && FrameNr < TotaalFrames && Beelden[FrameNr + 1]) {
        if (ui::Image* shown = Beelden[FrameNr]) shown->hide();
        ++FrameNr;
    } else {
        FrameNr = 0;
        const int last = Beelden.ubound();
        for (int k = 1; k <= last; ++k)
            if (ui::Image* element = Beelden[k]) element->hide();
    }
    ui::Image* next = Beelden[FrameNr];
    if (!next) return;
    next->show();
    timer.setInterval(frameDelayMs(next));
}

}  // namespace media
