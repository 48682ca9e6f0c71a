/*
 * Drives the checker's list and its button with mouse events and compares signals, positions,
 * animation targets and drawn pixels with what is expected. The fixture owns one ToolsListview;
 * fill() gives it the checker's geometry and a fresh set of rows, and has to run before a test
 * relies on rows or sizes. The row height is shared by fill(), inRow() and the expected numbers,
 * so they change together. The button tests at the end build a CButton of their own, and the
 * wrapping test calls only a static function of the list.
 */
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

#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int kRowHeight = 34;

class ListWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt widgets cannot be built before the application object exists, so this comes first.
        ensureApplication<QApplication>();
        list_ = std::make_unique<ToolsListview>();
    }

    // The checker's list: rows of 751 x 34 in 711 x 454.
    void fill(int rows)
    {
        // The height of 454 holds 13 whole rows of 34 (442) and 12 pixels of a fourteenth. The
        // tests below rely on 11 rows fitting and 20 not.
        list_->setGeometry(20, 33, 711, 454);
        list_->setItemSize(751, kRowHeight);
        // Makes fill() usable several times in one test, each time starting from no rows.
        list_->clear();
        for (int i = 0; i < rows; ++i)
            list_->addItem(new ItemEntry);
    }

    // A point ten pixels below the row's top, so row 2 gives y = 78. It hits that row only while
    // the content is not scrolled.
    QPoint inRow(int row, int x = 100) const { return QPoint(x, row * kRowHeight + 10); }

    // Null until the list has created an animation; tests must check this before they read the end
    // value.
    QPropertyAnimation* animation() const { return list_->findChild<QPropertyAnimation*>(); }

    std::unique_ptr<ToolsListview> list_;
};

TEST_F(ListWidgetsTest, ClickEmitsInOrderAndTogglesTheSelection)
{
    fill(11);
    QStringList emitted;
    // All four signals write into one list, so that their order is tested as well as their values.
    // A bool is written as 1 or 0.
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
    // The list stands at (20, 33), so its point (100, 78) is (120, 111) in the parent.
    EXPECT_EQ(list_->m_pressPos, inRow(2) + QPoint(20, 33)); // in the parent's coordinates

    emitted.clear();
    MouseEvents::click(list_.get(), inRow(2), inRow(2));
    // A second click on the selected row takes the selection back; the signals keep their order
    // and carry 0.
    EXPECT_EQ(emitted, (QStringList{"stateList 2 0", "clicked 2", "state 2 0", "released 2"}));

    MouseEvents::click(list_.get(), inRow(2), inRow(2));
    // Row 2 has just been selected again, so this click must move the selection: one row at a
    // time.
    MouseEvents::click(list_.get(), inRow(4), inRow(4));
    EXPECT_FALSE(list_->isItemSelected(2));
    EXPECT_TRUE(list_->isItemSelected(4));
}

TEST_F(ListWidgetsTest, DragMovesTheContentEmitsNoClickAndSnapsToTheTop)
{
    // Eleven rows take 374 of the 454 pixels. There is nothing to scroll to, so each drag has to
    // end at the top again.
    fill(11);
    list_->setFlingEnabled(true);
    int clicks = 0;
    QObject::connect(list_.get(), &AbstractListView::signalItemClicked, [&] { ++clicks; });

    // The shortest drags, 9 and -8, lie just beyond the 7 pixels that still count as a click.
    for (int dy : {9, 30, -8, -60, -200}) {
        const QPoint start = inRow(5);
        MouseEvents::send(list_.get(), QEvent::MouseButtonPress, start);
        MouseEvents::send(list_.get(), QEvent::MouseMove, start + QPoint(0, dy));
        EXPECT_EQ(list_->areaPos().y(), dy) << "the content follows the pointer";
        MouseEvents::send(list_.get(), QEvent::MouseButtonRelease, start + QPoint(0, dy));
        EXPECT_EQ(list_->areaPos().y(), 0) << dy;
        // An animation need not exist; if there is one, it must not carry the content away from
        // the top again.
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

    // 3 and -3 are the smallest velocities that start a fling. With all rows fitting, even the
    // largest has to end at 0.
    for (int velocity : {3, -3, 600, -600, 100000, -100000}) {
        list_->startFling(velocity);
        ASSERT_NE(animation(), nullptr);
        EXPECT_EQ(animation()->endValue().toPoint(), QPoint(0, 0)) << velocity;
        EXPECT_GE(animation()->duration(), 0);
    }

    // More rows than fit: a fast fling upwards stops at a whole row, not past the end.
    fill(20);
    list_->startFling(-600);
    // Twenty rows are 680 high, 226 more than the list shows. Six rows (204) fit into that; a
    // seventh (238) would run past the end.
    EXPECT_EQ(animation()->endValue().toPoint(), QPoint(0, -6 * kRowHeight));
    EXPECT_GE(animation()->duration(), 0);
}

// A text wider than its column is shown whole on two lines, broken at a blank
// where there is one; only a text that two lines cannot hold loses its end.
TEST_F(ListWidgetsTest, TextsWiderThanTheirColumnWrapOntoASecondLine)
{
    const QFont font(QStringLiteral("Arial"), 10);
    const QFontMetrics metrics(font);
    constexpr int kWidth = 334;
    const struct {
        const char* text;
        int lines;
        bool whole;
        const char* secondLine; // where the break must fall; null: anywhere that fits
    } cases[] = {
        {"Debian GNU/Linux 12 (bookworm) 64-bit", 1, true, nullptr},
        {"Physical Memory:24103 MB   Virtual Memory:24103 MB", 2, true, "Virtual Memory:24103 MB"},
        {"MS Word 已安装 MS Excel 已安装 MS PowerPoint 未安装 ", 2, true, "未安装"},
        {"llvmpipe(LLVM15.0.6,256bits)llvmpipe(LLVM15.0.6,256bits)llvmpipe(LLVM15.0.6)", 2, true, nullptr},
        {"Word: Installed  Excel: Installed  PowerPoint: Not installed  and a great deal more than two lines of "
         "this column can hold, so that its end has to go",
         2, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QStringList lines = ToolsListview::cellLines(text, font, kWidth);
        ASSERT_EQ(lines.size(), c.lines);
        // Measured in the same font as the wrapping, or the widths could not be compared.
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), kWidth) << line.toStdString();
        if (c.secondLine) {
            // The blanks at the break and at the end are dropped, so the second line begins
            // directly with its first word.
            EXPECT_EQ(lines.last().toStdString(), c.secondLine);
        }
        const QString shown = lines.join(QString());
        if (c.whole) {
            // Wrapping may drop blanks, so they are taken out on both sides. Every other character
            // must still be there, in the same order.
            EXPECT_EQ(QString(shown).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
        } else {
            // The first line whole, the second as far as it goes, its cut marked.
            EXPECT_TRUE(text.startsWith(lines[0]));
            EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
            // chopped(1) takes off the ellipsis. What is left must go on where the first line
            // stopped, apart from the blank dropped at the break.
            EXPECT_TRUE(text.mid(lines[0].size()).trimmed().startsWith(lines[1].chopped(1))) << lines[1].toStdString();
        }
    }
}

// Nothing a row writes reaches past its column: the status icon and the button
// beside a long value stay clear of it.
TEST_F(ListWidgetsTest, ALongValueStaysInsideItsColumn)
{
    const auto picture = [this](const QString& title, const QString& value) {
        // Empties the list, so the row added below is row 0 and both pictures show it at the same
        // place.
        fill(0);
        auto* row = new ItemEntry;
        row->m_state = 0; // neither icon nor button: the row's texts alone
        row->m_title = title;
        row->m_value = value;
        list_->addItem(row);
        return list_->grab().toImage();
    };
    // The two pictures differ only in the row's texts, so a pixel that differs was drawn by a
    // text.
    const QImage empty = picture(QString(), QString());
    const QImage written = picture(QStringLiteral("Visual C++ 32-bit runtime library and a longer title"),
                                   QStringLiteral("Physical Memory:24103 MB   Virtual Memory:24103 MB and more, and more"));
    ASSERT_EQ(written.size(), empty.size());
    int inside = 0;
    QList<QPoint> outside;
    for (int y = 0; y < kRowHeight; ++y) {
        for (int x = 0; x < written.width(); ++x) {
            if (written.pixel(x, y) == empty.pixel(x, y))
                continue;
            // The title may use x from 5 to 219 and the value from 242 to 579. A change in the gap
            // between them, or from 580 on, counts as outside.
            const bool inTitle = x >= 5 && x < 220;
            const bool inValue = x >= 242 && x < 580;
            if (inTitle || inValue)
                ++inside;
            else
                outside << QPoint(x, y);
        }
    }
    // Without this, a row that draws no text at all would pass.
    EXPECT_GT(inside, 0);
    EXPECT_TRUE(outside.isEmpty()) << outside.size() << " pixels, the first at " << outside.value(0).x() << ", "
                                   << outside.value(0).y();
}

TEST_F(ListWidgetsTest, ActionPicturesKeepTheirLetteringInside)
{
    // White lettering at a picture's left or right edge is cut off.
    for (const char* name : {":/images/normal_btn_pix.png", ":/images/normal_btn_pix2.png", ":/images/install_en.png",
                             ":/images/install_cn.png", ":/images/hover_btn_pix.png", ":/images/hover_btn_pix2.png",
                             ":/images/startusing_en.png", ":/images/startusing_cn.png", ":/images/forbidden_en.png",
                             ":/images/forbidden_cn.png"}) {
        const QImage picture = QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
        // The edge columns below, 62 to 64, are the right ones only for a width of 65.
        ASSERT_EQ(picture.size(), QSize(65, 28)) << name;
        for (int y = 0; y < picture.height(); ++y)
            for (int x : {0, 1, 2, 62, 63, 64}) {
                const QColor pixel = picture.pixelColor(x, y);
                // Lettering is a mostly opaque pixel that is bright in all three channels. A blue
                // such as (43, 125, 225) passes, as only one channel is above 160.
                EXPECT_FALSE(pixel.alpha() > 128 && pixel.red() > 160 && pixel.green() > 160 && pixel.blue() > 160)
                    << name << " at " << x << ", " << y;
            }
    }
}

// Each row draws the picture of the action its button has, in the language loaded.
TEST_F(ListWidgetsTest, EachRowDrawsThePictureOfItsAction)
{
    struct Case {
        int kind;
        int state;
        const char* english; // null: no picture
        const char* chinese;
    };
    // Kind and state choose the picture together: kAttention gives kinds 4 and 6 the hover picture
    // but kind 9 the install picture, and kMissing gives kind 9 none.
    const Case cases[] = {
        {6, ItemEntry::kFine, ":/images/startusing_en.png", ":/images/startusing_cn.png"},
        {6, ItemEntry::kAttention, ":/images/hover_btn_pix.png", ":/images/hover_btn_pix2.png"},
        {4, ItemEntry::kAttention, ":/images/hover_btn_pix.png", ":/images/hover_btn_pix2.png"},
        {5, ItemEntry::kMissing, ":/images/normal_btn_pix.png", ":/images/normal_btn_pix2.png"},
        {7, ItemEntry::kMissing, ":/images/normal_btn_pix.png", ":/images/normal_btn_pix2.png"},
        {8, ItemEntry::kMissing, ":/images/normal_btn_pix.png", ":/images/normal_btn_pix2.png"},
        {10, ItemEntry::kMissing, ":/images/install_en.png", ":/images/install_cn.png"},
        {9, ItemEntry::kAttention, ":/images/install_en.png", ":/images/install_cn.png"},
        {0, ItemEntry::kFine, nullptr, nullptr},
        {5, ItemEntry::kFine, nullptr, nullptr},
        {6, ItemEntry::kMissing, nullptr, nullptr},
        {9, ItemEntry::kMissing, nullptr, nullptr},
    };
    fill(0);
    // Rows are added in the table's order, so row i shows cases[i]. The 12 rows are 408 high and
    // fit the list, which lets one grab show them all; a longer table would need a taller list.
    for (const Case& c : cases) {
        auto* row = new ItemEntry;
        row->m_kind = c.kind;
        row->m_state = c.state;
        list_->addItem(row);
    }
    // The middle of the button, clear of the rounded corners that blend with the list.
    const QRect inner(3, 3, 59, 22);
    for (const int language : {0, 1}) {
        // The rows stay as they are; only the pictures change, and the next grab must show the new
        // ones.
        list_->loadButtonPictures(language);
        // The expected picture is converted to the same format, since images of different formats
        // do not compare equal.
        const QImage shot = list_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < int(std::size(cases)); ++i) {
            const Case& c = cases[i];
            const char* name = language == 0 ? c.english : c.chinese;
            const QRect rect = list_->itemRect(i);
            // bottom() is the last pixel line inside the row. For row 0 it is 33, so the button
            // covers y from 5 to 32 and x from 631 to 695.
            const QImage drawn = shot.copy(QRect(rect.left() + 631, rect.bottom() - 28, 65, 28)).copy(inner);
            const std::string what = "kind " + std::to_string(c.kind) + " state " + std::to_string(c.state)
                + " language " + std::to_string(language);
            if (!name) {
                // The point (30, 1) of the cut area is (33, 4) of the button; this blue must not
                // show there when the row has no picture.
                EXPECT_NE(drawn.pixelColor(30, 1), QColor(0x2b, 0x7d, 0xe1)) << what;
                continue;
            }
            const QImage picture =
                QImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB32).copy(inner);
            EXPECT_EQ(drawn, picture) << what << ": " << name;
        }
    }
}

// A checkable button keeps a checked flag of its own that a release inside turns
// over and that picks the checked text colour.
TEST_F(ListWidgetsTest, ACheckableButtonsFlagFollowsReleasesAndPicksItsColour)
{
    CButton button(nullptr, 1);
    button.resize(79, 29);
    button.setTextColor(Qt::white);
    button.setCheckedTextColor(Qt::yellow);
    button.setDisabledTextColor(Qt::gray);
    // Set before setCheckable(true), so it has to be ignored.
    button.setCheckedState(true);
    EXPECT_FALSE(button.checkedState()) << "only a checkable button takes the state";

    button.setCheckable(true);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    EXPECT_EQ(button.textColor(), QColor(Qt::white));
    button.setCheckedState(true);
    EXPECT_TRUE(button.checkedState());
    // The button's own flag and Qt's checked state must move together, here and after each click.
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.textColor(), QColor(Qt::yellow));
    EXPECT_EQ(clicks, 0) << "setting the state clicks nothing";

    MouseEvents::click(&button, QPoint(10, 10), QPoint(12, 12));
    EXPECT_FALSE(button.checkedState());
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(button.textColor(), QColor(Qt::white));
    EXPECT_EQ(clicks, 1);
    // The button is 79 wide, so x = 200 lies outside. The press alone must neither turn the flag
    // nor count as a click.
    MouseEvents::click(&button, QPoint(10, 10), QPoint(200, 12));
    EXPECT_FALSE(button.checkedState()) << "a release outside changes nothing";
    EXPECT_EQ(clicks, 1);
    MouseEvents::click(&button, QPoint(10, 10), QPoint(12, 12));
    EXPECT_TRUE(button.checkedState());
    // The flag is still set here, so this shows that the disabled colour goes before the checked
    // one.
    button.setEnabled(false);
    EXPECT_EQ(button.textColor(), QColor(Qt::gray));
}

TEST_F(ListWidgetsTest, NarrowButtonDrawsItsTextFromTheLeftShortened)
{
    CButton button(nullptr, 0);
    QFont font;
    // A size in pixels keeps the text's width independent of the screen's resolution.
    font.setPixelSize(14);
    button.setTextFont(font);
    button.setTextAlignment(1);
    button.setText(QStringLiteral("Check everything again"));

    button.resize(400, 29);
    const auto wide = button.textPlacement();
    EXPECT_EQ(wide.text, button.text());
    // A text that fits is centred: the middle of 400 is 200, with 2 pixels left for rounding.
    EXPECT_NEAR(wide.rect.center().x(), 200, 2);

    button.resize(40, 29);
    const auto narrow = button.textPlacement();
    // A text too wide for the button starts near the left edge, so that its beginning stays
    // readable.
    EXPECT_EQ(narrow.rect.left(), 2);
    EXPECT_EQ(narrow.rect.width(), 40);
    // The cut is marked with three full stops, not the single ellipsis character the list uses.
    // Where they stand is left open; only the beginning of the text is fixed.
    EXPECT_TRUE(narrow.text.contains(QStringLiteral("...")));
    EXPECT_TRUE(narrow.text.startsWith(QStringLiteral("C")));
    EXPECT_LT(narrow.text.size(), button.text().size());
}

} // namespace
