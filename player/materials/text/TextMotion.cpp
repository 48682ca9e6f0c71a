/*
 * Works out where a line of text starts, moves it by the speed on each step and counts its passes.
 * The constructor, the end test and the restart all include the same turn shift, so they must
 * change together. A step moves first and then tests for the end, so a restart takes effect before
 * the caller reads the position.
 */
#include "text/TextMotion.h"

TextMotion::TextMotion(int motion, bool seamless, int speed, int passes, const Metrics& metrics, int top)
    : motion_(motion), seamless_(seamless && isHorizontal(motion)), speed_(speed), passes_(passes), metrics_(metrics)
{
    const int w = metrics.surface.width();
    const int h = metrics.surface.height();
    const QPoint turn = metrics.turn;
    const int baseTop = top >= 0 ? top : (h - metrics.lineHeight) / 2;
    // Text wider than the surface gets a negative left and overhangs both sides equally: width 200
    // with text 260 gives -30.
    const int centredX = (w - metrics.textWidth) / 2 + turn.x();
    switch (motion_) {
    case ScrollLeft:
        position_ = QPoint(seamless_ ? turn.x() : w + turn.x(), baseTop + turn.y());
        break;
    case Still:
        position_ = QPoint(centredX, baseTop + turn.y());
        break;
    case ScrollRight:
        // Seamless or not, the text starts one copy to the left; only the end of the pass differs.
        position_ = QPoint(turn.x() - metrics.copyWidth, baseTop + turn.y());
        break;
    case ScrollUp:
        position_ = QPoint(centredX, h + turn.y());
        break;
    case ScrollDown:
        position_ = QPoint(centredX, turn.y() - metrics.lineHeight);
        break;
    default:
        break;
    }
}

void TextMotion::step()
{
    switch (motion_) {
    case ScrollLeft:
        position_.rx() -= speed_;
        break;
    case ScrollRight:
        position_.rx() += speed_;
        break;
    case ScrollUp:
        position_.ry() -= speed_;
        break;
    case ScrollDown:
        position_.ry() += speed_;
        break;
    default:
        return; // a standing text makes no passes
    }
    if (!passEnded())
        return;
    ++passCount_;
    // The count rises before the comparison, so a pass number of zero or less still plays one
    // pass.
    if (passCount_ < passes_)
        beginNextPass();
    else
        finished_ = true;
}

bool TextMotion::passEnded() const
{
    const QPoint turn = metrics_.turn;
    switch (motion_) {
    case ScrollLeft:
        // Seamless example without turn: copy width 100 and speed 30 go 0, -30, -60, -90, -120;
        // the pass ends and the restart adds 100, giving -20, so the overshoot is kept.
        return position_.x() + metrics_.copyWidth - turn.x() <= 0;
    case ScrollRight:
        return position_.x() - turn.x() >= (seamless_ ? 0 : metrics_.surface.width());
    case ScrollUp:
        return metrics_.lineHeight + position_.y() - turn.y() < 0;
    case ScrollDown:
        return position_.y() - turn.y() > metrics_.surface.height();
    default:
        return false;
    }
}

// A seamless text jumps back by one copy, which looks the same; any other text
// enters again from the side it first came from.
void TextMotion::beginNextPass()
{
    const QPoint turn = metrics_.turn;
    switch (motion_) {
    case ScrollLeft:
        position_.setX(seamless_ ? position_.x() + metrics_.copyWidth : metrics_.surface.width() + turn.x());
        break;
    case ScrollRight:
        position_.setX(seamless_ ? position_.x() - metrics_.copyWidth : turn.x() - metrics_.copyWidth);
        break;
    case ScrollUp:
        position_.setY(metrics_.surface.height() + turn.y());
        break;
    case ScrollDown:
        position_.setY(turn.y() - metrics_.lineHeight);
        break;
    default:
        break;
    }
}
