#pragma once

// What play control asks of the classic play bar.
class IPlayBar {
public:
    virtual ~IPlayBar() = default;
    // Starts or stops the blink that shows a recording.
    virtual void beginRecord(bool on) = 0;
};
