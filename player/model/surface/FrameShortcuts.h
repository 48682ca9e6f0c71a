#pragma once

// The shortcuts of the frame road, which skip work whose result is there already:
// a part of a picture that did not change is not drawn again, nor a fill that an
// opaque picture covers, and the merged output of one screen that covers it is that
// screen's picture. On unless switched off; off, every picture is drawn whole, as a
// check that the shortcuts change no pixel.
namespace FrameShortcuts {

bool enabled();
void setEnabled(bool on);

} // namespace FrameShortcuts
