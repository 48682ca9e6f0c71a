#pragma once

// The material kinds (the type numbers of material records) that the window editor treats apart.
namespace MaterialKinds {

enum : int {
    PictureKind = 11,
    SingleLineTextKind = 12,
    MultiLineTextKind = 13,
    GifKind = 14,
    ClockKind = 15,
    DocumentKind = 16,
    SpreadsheetKind = 17,
    PresentationKind = 18,
    FlashKind = 20,
    VideoKind = 21,
    TableKind = 23,
    ProgramFileKind = 25,
    TimerKind = 26,
    WeatherKind = 28,
    WebPageKind = 29,
    DesktopCaptureKind = 30,
    ColourfulTextKind = 33,
    CameraKind = 40,
};

} // namespace MaterialKinds
