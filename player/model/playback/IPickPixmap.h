#pragma once

class DisplaySub;

// A source that draws one picture into a screen's surface each frame: the screen
// itself, or content laid over it (inserted files, slides, a score board).
class IPickPixmap {
public:
    virtual ~IPickPixmap() = default;
    // 0 when something was drawn, -1 otherwise (the output keeps its last picture).
    virtual int pick(DisplaySub* target) = 0;
};
