/*
 * Checks how a CoverFlow paints its slides and how keys, clicks and code move its centre. Each
 * slide is filled with its own colour, so one pixel of a screenshot tells which slide lies on top
 * there. A signal spy separates browsing by the user, which is announced, from setCenterIndex,
 * which is silent.
 */
#include "CoverFlow.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kSlideColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};

class CoverFlowTest : public WidgetTestCase {
protected:
    void SetUp() override
    {
        for (const QColor& colour : kSlideColours) {
            QImage slide(120, 80, QImage::Format_RGB32);
            slide.fill(colour);
            flow_.addSlide(slide);
        }
        flow_.setGeometry(0, 0, 402, 135);
        flow_.setBackgroundColor(Qt::black);
        // Set after the slides are added, since the index is clamped to those present. Starting at
        // 2 leaves two slides on each side.
        flow_.setCenterIndex(2);
        flow_.show();
    }

    // A point of slide index that no nearer slide covers: its outer edge.
    QPoint visiblePoint(int index) const
    {
        const QRect area = flow_.slideRect(index);
        if (index == flow_.centerIndex())
            return area.center();
        // Slides left of the centre are overlapped from the right and those on the other side from
        // the left, so the point sits three pixels inside the outer edge.
        return {index < flow_.centerIndex() ? area.left() + 3 : area.right() - 3, area.center().y()};
    }

    CoverFlow flow_;
};

TEST_F(CoverFlowTest, ShowsEverySlideWithTheCentreOnTop)
{
    const QImage shot = flow_.grab().toImage();
    for (int index = 0; index < flow_.slideCount(); ++index) {
        const QPoint point = visiblePoint(index);
        ASSERT_TRUE(flow_.rect().contains(point)) << index;
        EXPECT_EQ(QColor(shot.pixel(point)), kSlideColours[index]) << index;
    }
    EXPECT_GT(flow_.slideRect(2).height(), flow_.slideRect(3).height());
}

TEST_F(CoverFlowTest, BrowsingByKeysAndClicksAnnouncesTheNewCentre)
{
    QSignalSpy selected(&flow_, &CoverFlow::currentSelected);
    QTest::keyClick(&flow_, Qt::Key_Right);
    QTest::keyClick(&flow_, Qt::Key_Right);
    QTest::keyClick(&flow_, Qt::Key_Right); // already the last slide
    EXPECT_EQ(flow_.centerIndex(), 4);
    QTest::mouseClick(&flow_, Qt::LeftButton, {}, visiblePoint(1));
    EXPECT_EQ(flow_.centerIndex(), 1);
    QTest::mouseClick(&flow_, Qt::LeftButton, {}, visiblePoint(1)); // the centre itself
    QTest::keyClick(&flow_, Qt::Key_Left);
    QTest::keyClick(&flow_, Qt::Key_Left); // already the first slide

    QList<int> centres;
    for (const QList<QVariant>& arguments : selected)
        centres << arguments.at(0).toInt();
    // Starting from 2, only real moves are reported: two steps right, the click on slide 1 and one
    // step left. The key presses at either end and the click on the centre add nothing.
    EXPECT_EQ(centres, (QList<int>{3, 4, 1, 0}));
}

TEST_F(CoverFlowTest, CentreSetFromCodeIsSilentAndClamped)
{
    QSignalSpy selected(&flow_, &CoverFlow::currentSelected);
    flow_.setCenterIndex(9);
    EXPECT_EQ(flow_.centerIndex(), 4);
    flow_.setCenterIndex(-3);
    EXPECT_EQ(flow_.centerIndex(), 0);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(CoverFlowTest, DisabledFlowCannotBeBrowsed)
{
    QSignalSpy selected(&flow_, &CoverFlow::currentSelected);
    flow_.setEnabled(false);
    // Either input would make slide 3 the centre if the widget were enabled.
    QTest::keyClick(&flow_, Qt::Key_Right);
    QTest::mouseClick(&flow_, Qt::LeftButton, {}, visiblePoint(3));
    EXPECT_EQ(flow_.centerIndex(), 2);
    EXPECT_EQ(selected.count(), 0);
}

} // namespace
