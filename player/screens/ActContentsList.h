#pragma once

#include "runtime/IElement.h"

#include <QRect>
#include <QSize>

class ActContent;
struct WindowData;

// Fits every window of an act, and first its background window, into a screen
// that was given a new rectangle. Maximised windows take the new size; the others
// are brought back inside the editor's current screen by the release rules.
class ActContentsList : public IElement<ActContent> {
public:
    ActContentsList(const QRect& newRect, const QSize& currentScreen);
    bool visit(ActContent* window) override;

private:
    enum class Part { BackgroundWindow, Window };
    void fit(WindowData& data, Part part) const;

    QRect newRect_;
    QSize currentScreen_;
};
