#pragma once

// What play control asks of the recording window.
class IRecordWindow {
public:
    virtual ~IRecordWindow() = default;
    // The record type of its settings; 0 without settings.
    virtual int recordType() const = 0;
    // The window is visible and set to record.
    virtual bool recordsOnPlay() const = 0;
};
