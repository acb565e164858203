#include "media/AnimGif.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "media/AnimFrames.h"
#include "ui/Dialogs.h"
#include "ui/Screen.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

namespace media {

int TotaalFrames = 0;

namespace {

// Set on an element whose change to the next frame is a flash, so it is not shown too briefly.
constexpr char kFlashProperty[] = "flitsGrens";

void report(ui::Dialogs& dialogs, const QString& text) {
    dialogs.msgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::Critical);
}

bool failed(ui::Dialogs& dialogs, int errorNumber) {
    report(dialogs, QStringLiteral("Error No. %1 when reading file").arg(errorNumber));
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
        report(dialogs, QStringLiteral("File ") + Bestand + QStringLiteral(" not found"));
        return false;
    }
    if (!Beelden[0]) return failed(dialogs, kErrorBadCall);
    removeFrames(Beelden);

    QFile file(Bestand);
    if (!file.open(QIODevice::ReadOnly)) return failed(dialogs, kErrorFileAccess);
    // One byte more than allowed tells a file that is too large, without reading it all.
    const QByteArray bytes = file.read(kLargestAnimationFile + 1);
    const bool readWhole = file.error() == QFileDevice::NoError;
    file.close();
    if (!readWhole) return failed(dialogs, kErrorFileAccess);
    if (bytes.size() > kLargestAnimationFile) return failed(dialogs, kErrorOutOfMemory);

    const GifSplit split = splitGif(bytes);
    if (split.status == GifSplit::Status::NotGif) {
        report(dialogs, QStringLiteral("This file is not a *.gif file"));
        return false;
    }
    if (split.status == GifSplit::Status::TooManyFrames || !framesCanFit(split))
        return failed(dialogs, kErrorOutOfMemory);
    qint64 bytesLeft = kFramesBudget;
    for (int k = 0; k < split.frames.size(); ++k) {
        const GifFrame& frame = split.frames[k];
        const DecodedFrame decoded = decodeFrame(split, k, bytesLeft);
        if (decoded.status == DecodedFrame::Status::Unreadable)
            return failed(dialogs, kErrorInvalidPicture);
        if (decoded.status == DecodedFrame::Status::OverBudget)
            return failed(dialogs, kErrorOutOfMemory);
        bytesLeft -= decoded.picture.sizeInBytes();
        ui::Image* element = k == 0 ? Beelden[0] : addFrame(Beelden, k, frame);
        element->setTag(QString::number(frame.delayMs));
        element->setPicture(decoded.picture);
        ui::Screen::letEventsRun();
        // The screen may have been closed while events ran.
        if (!Beelden[0]) return false;
    }
    if (split.status == GifSplit::Status::BrokenFrame) return failed(dialogs, kErrorBadCall);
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
