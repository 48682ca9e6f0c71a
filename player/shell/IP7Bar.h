#pragma once

// What play control asks of the P7 control bar.
class IP7Bar {
public:
    virtual ~IP7Bar() = default;
    // 0 stopped face, 1 playing face; other values only repaint.
    virtual void setPlayState(int state) = 0;
    // true: the show/hide label offers to hide the screens; false: to show them.
    virtual void setScreenButtonText(bool hideText) = 0;
};
