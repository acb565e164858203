#pragma once

#include <QString>

#include "ui/ControlArray.h"
#include "ui/Image.h"

namespace ui {
class Dialogs;
class Timer;
}  // namespace ui

// Animated pictures on a game screen: LaadAnimGif splits a GIF into its frames, one image per
// frame in a control array, and tmrAnimGif_Timer shows them one after another, each for its own
// delay, over and over.
//
// A screen with an animation keeps these members:
//
//     ui::ControlArray<ui::Image> imgAnimGif;  // the frames; element 0 is the screen's own
//     ui::Timer* tmrAnimGif;                   // created disabled
//     QString txtAnimGif;                      // the GIF's path
//     int FrameNr = 0;                         // the frame now shown
//
// and uses them like this:
//
//     // In the constructor, element 0 where the first frame goes (the frames are stretched
//     // over its area, so pictures drawn at twice the size stay sharp):
//     imgAnimGif.add(0, new ui::Image(fraSchedel, true));
//     ui::setTwips(imgAnimGif[0], 0, 0, 1080, 555);
//     tmrAnimGif = new ui::Timer(this, 0, false, [this] { tmrAnimGif_Timer(); });
//
//     // To (re)load: keep the timer stopped, because the load lets events run.
//     txtAnimGif = media::beeld2Path(services.paths, QStringLiteral("ogen.gif"));
//     tmrAnimGif->setEnabled(false);
//     if (media::LaadAnimGif(txtAnimGif, imgAnimGif, services.dialogs)) {
//         FrameNr = 0;
//         tmrAnimGif->setInterval(media::frameDelayMs(imgAnimGif[0]));
//         tmrAnimGif->setEnabled(true);
//     }
//     // Then show or hide elements 1 and up as the screen needs; new ones start hidden.
//
//     // The screen's handler is this one line:
//     void tmrAnimGif_Timer() { media::tmrAnimGif_Timer(imgAnimGif, FrameNr, *tmrAnimGif); }
namespace media {

// The highest frame index of the last animation loaded anywhere in the program.
extern int TotaalFrames;

// Loads the frames of the GIF at Bestand into Beelden: frame k + 1 into element k, its delay in
// ms as the element's tag, placed at element 0's position plus the frame's image position. The
// elements 1 and up of an earlier load are removed first; new ones copy element 0's settings and
// start hidden. Nothing is written to disk. Lets pending events run once per frame.
// Shows its own message box and returns false when the file is missing, is no GIF, or cannot be
// read; the box names the file, where the program looks for it and what is wrong, as every
// message about a file does (BestandTekst.h). Frames loaded before a failure stay, and
// TotaalFrames is set only after a full load.
// A file larger than kLargestAnimationFile, of more than kMostFrames frames, or whose frames
// would not fit kFramesBudget is refused as a whole before any frame is decoded, where that can
// be told from the file's header; otherwise at the frame that would overrun the budget.
bool LaadAnimGif(const QString& Bestand, ui::ControlArray<ui::Image>& Beelden,
                 ui::Dialogs& dialogs);

// Delays under 20 ms (0 or 1 hundredth of a second) are shown for 100 ms, as web browsers show
// them: a file with such delays means "no particular pace", and taken literally it would have
// the screen redrawn as fast as it can.
inline constexpr int kShortestDelayMs = 20;
inline constexpr int kStandInDelayMs = 100;

// How long an element is shown: the delay in its tag, in ms, with shorter delays than
// kShortestDelayMs shown for kStandInDelayMs, and a frame whose change to the next is a flash
// shown at least kFlashFrameMs (AnimFrames.h); 0 when the element or a number is missing.
int frameDelayMs(const ui::Image* element);

// One tick of a screen's frame-cycling timer: hides the frame shown, shows the next (after the
// last, element 0 again, and the elements 1 and up hidden) and sets the timer's interval to that
// frame's delay as frameDelayMs gives it; a delay over the timer's largest interval is shown for
// that largest interval.
void tmrAnimGif_Timer(ui::ControlArray<ui::Image>& Beelden, int& FrameNr, ui::Timer& timer);

}  // namespace media
