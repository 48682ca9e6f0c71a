#include "CButton.h"
#include "ItemEntry.h"
#include "MouseEvents.h"
#include "TestApplication.h"
#include "ToolsListview.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kRowHeight = 34;

class ListWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication<QApplication>();
        list_ = std::make_unique<ToolsListview>();
    }

    // The checker's list: rows of 751 x 34 in 711 x 454.
    void fill(int rows)
    {
        list_->setGeometry(20, 33, 711, 454);
        list_->setItemSize(751, kRowHeight);
        list_->clear();
        for (int i = 0; i < rows; ++i)
            list_->addItem(new ItemEntry);
    }

    QPoint inRow(int row, int x = 100) const { return QPoint(x, row * kRowHeight + 10); }

    QPropertyAnimation* animation() const { return list_->findChild<QPropertyAnimation*>(); }

    std::unique_ptr<ToolsListview> list_;
};

TEST_F(ListWidgetsTest, ClickEmitsInOrderAndTogglesTheSelection)
{
    fill(11);
    QStringList emitted;
    QObject::connect(list_.get(), &AbstractListView::emitItemStateChanged, [&](const QVariantList& ls) {
        emitted << QStringLiteral("stateList %1 %2").arg(ls.value(0).toInt()).arg(ls.value(1).toBool());
    });
    QObject::connect(list_.get(), &AbstractListView::signalItemClicked,
                     [&](int i) { emitted << QStringLiteral("clicked %1").arg(i); });
    QObject::connect(list_.get(), &AbstractListView::itemStateChanged,
                     [&](int i, bool sel) { emitted << QStringLiteral("state %1 %2").arg(i).arg(sel); });
    QObject::connect(list_.get(), &AbstractListView::signalItemReleased,
                     [&](int i) { emitted << QStringLiteral("released %1").arg(i); });

    // A move of 7 pixels is still a click.
    MouseEvents::click(list_.get(), inRow(2), inRow(2) + QPoint(7, -7));
    EXPECT_EQ(emitted, (QStringList{"stateList 2 1", "clicked 2", "state 2 1", "released 2"}));
    EXPECT_TRUE(list_->isItemSelected(2));
    EXPECT_EQ(list_->m_pressPos, inRow(2) + QPoint(20, 33)); // in the parent's coordinates

    emitted.clear();
    MouseEvents::click(list_.get(), inRow(2), inRow(2));
    EXPECT_EQ(emitted, (QStringList{"stateList 2 0", "clicked 2", "state 2 0", "released 2"}));

    MouseEvents::click(list_.get(), inRow(2), inRow(2));
    MouseEvents::click(list_.get(), inRow(4), inRow(4));
    EXPECT_FALSE(list_->isItemSelected(2));
    EXPECT_TRUE(list_->isItemSelected(4));
}

TEST_F(ListWidgetsTest, DragMovesTheContentEmitsNoClickAndSnapsToTheTop)
{
    fill(11);
    list_->setFlingEnabled(true);
    int clicks = 0;
    QObject::connect(list_.get(), &AbstractListView::signalItemClicked, [&] { ++clicks; });

    for (int dy : {9, 30, -8, -60, -200}) {
        const QPoint start = inRow(5);
        MouseEvents::send(list_.get(), QEvent::MouseButtonPress, start);
        MouseEvents::send(list_.get(), QEvent::MouseMove, start + QPoint(0, dy));
        EXPECT_EQ(list_->areaPos().y(), dy) << "the content follows the pointer";
        MouseEvents::send(list_.get(), QEvent::MouseButtonRelease, start + QPoint(0, dy));
        EXPECT_EQ(list_->areaPos().y(), 0) << dy;
        if (animation()) {
            EXPECT_EQ(animation()->endValue().toPoint().y(), 0) << dy;
        }
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListWidgetsTest, FlingEndsOnARowBoundary)
{
    fill(11);
    for (int velocity : {2, -2, 0})
        list_->startFling(velocity);
    EXPECT_EQ(animation(), nullptr) << "a velocity between -2 and 2 starts nothing";

    for (int velocity : {3, -3, 600, -600, 100000, -100000}) {
        list_->startFling(velocity);
        ASSERT_NE(animation(), nullptr);
        EXPECT_EQ(animation()->endValue().toPoint(), QPoint(0, 0)) << velocity;
        EXPECT_GE(animation()->duration(), 0);
    }

    // More rows than fit: a fast fling upwards stops at a whole row, not past the end.
    fill(20);
    list_->startFling(-600);
    EXPECT_EQ(animation()->endValue().toPoint(), QPoint(0, -6 * kRowHeight));
    EXPECT_GE(animation()->duration(), 0);
}

TEST_F(ListWidgetsTest, ValuesWiderThanTheColumnAreCutInTheMiddle)
{
    const QString shortValue = QStringLiteral("Debian GNU/Linux 12 (bookworm) 64-bit");
    EXPECT_EQ(ToolsListview::shownValue(shortValue), shortValue);

    const QString longValue = QStringLiteral("Word: Installed  Excel: Installed  PowerPoint: Not installed  and more");
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    ASSERT_GT(QFontMetrics(font).horizontalAdvance(longValue), 345);
    const int half = longValue.size() / 2;
    EXPECT_EQ(ToolsListview::shownValue(longValue), longValue.left(half) + "..." + longValue.mid(half + half / 3));
}

TEST_F(ListWidgetsTest, ActionPicturesKeepTheirLetteringInside)
{
    // White lettering at a picture's left or right edge is cut off.
    for (const char* name : {":/images/normal_btn_pix.png", ":/images/normal_btn_pix2.png", ":/images/install_en.png",
                             ":/images/install_cn.png"}) {
        const QImage picture = QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(65, 28)) << name;
        for (int y = 0; y < picture.height(); ++y)
            for (int x : {0, 1, 2, 62, 63, 64}) {
                const QColor pixel = picture.pixelColor(x, y);
                EXPECT_FALSE(pixel.alpha() > 128 && pixel.red() > 160 && pixel.green() > 160 && pixel.blue() > 160)
                    << name << " at " << x << ", " << y;
            }
    }
}

TEST_F(ListWidgetsTest, NarrowButtonDrawsItsTextFromTheLeftShortened)
{
    CButton button(nullptr, 0);
    QFont font;
    font.setPixelSize(14);
    button.setTextFont(font);
    button.setTextAlignment(1);
    button.setText(QStringLiteral("Check everything again"));

    button.resize(400, 29);
    const auto wide = button.textPlacement();
    EXPECT_EQ(wide.text, button.text());
    EXPECT_NEAR(wide.rect.center().x(), 200, 2);

    button.resize(40, 29);
    const auto narrow = button.textPlacement();
    EXPECT_EQ(narrow.rect.left(), 2);
    EXPECT_EQ(narrow.rect.width(), 40);
    EXPECT_TRUE(narrow.text.contains(QStringLiteral("...")));
    EXPECT_TRUE(narrow.text.startsWith(QStringLiteral("C")));
    EXPECT_LT(narrow.text.size(), button.text().size());
}

} // namespace
