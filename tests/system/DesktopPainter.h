#pragma once

#include <QColor>
#include <QRect>
#include <QString>

typedef struct _XDisplay Display;
struct _XGC;

// Another client of the X server that paints on the desktop, as any program
// that shows something there does: a rectangle of one colour over whatever
// shows, windows included, through a connection of its own. A paint returns
// once the server has drawn it.
class DesktopPainter {
public:
    // On the display named; DISPLAY's when empty.
    explicit DesktopPainter(const QString& display = QString());
    ~DesktopPainter();
    DesktopPainter(const DesktopPainter&) = delete;
    DesktopPainter& operator=(const DesktopPainter&) = delete;

    bool isConnected() const { return display_ != nullptr; }
    // rect in desktop pixels; colour as a 24-bit RGB desktop shows it.
    void paint(const QRect& rect, QRgb colour);

private:
    Display* display_ = nullptr;
    _XGC* gc_ = nullptr;
};

// A paint of a test near an area it watches: what it is, where on the desktop, in
// what colour, and whether it shows in the area.
struct DesktopPaint {
    const char* what;
    QRect painted;
    QRgb colour;
    bool shows;
};
