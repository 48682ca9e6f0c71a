// The window editor's material buttons as an X server shows them (the test's own
// Xvfb): each a picture of its own, taken from the icon theme, with its tool tip.
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The fifteen buttons the editor shows for a file window, in the bar's order.
const char* const kMaterialButtons[] = {
    "pBtn_addSingleText", "pBtn_addColorText", "pBtn_addMultiText", "pBtn_addImage", "pBtn_addVideo",
    "pBtn_addFlash",      "pBtn_addGif",       "pBtn_addCamera",    "pBtn_addClock", "pBtn_addTiming",
    "pBtn_addWinPrint",   "pBtn_addWeather",   "pBtn_addWord",      "pBtn_addTable", "pBtn_addPPT",
};

// Pixels that differ clearly between two pictures of one size.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 48)
                ++count;
        }
    }
    return count;
}

// Colours a picture uses, counted coarsely: a plain square has one or two.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    return colours.size();
}

TEST(MaterialButtonsScreenshotTest, EveryMaterialButtonShowsAPictureOfItsOwn)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "runs on the test's own X server";
    FakeRendererProbe probe;
    CommonDlgAttrWidget editor(nullptr, probe);
    editor.resize(900, 700);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, hangDeadlineMs()));

    // The bar as the X server shows it, kept for a look by eye.
    QWidget* bar = editor.findChild<QToolButton*>(QStringLiteral("pBtn_addSingleText"))->parentWidget();
    const QImage barShot = bar->grab().toImage();
    const QString shotPath = QDir::temp().filePath(QStringLiteral("material-buttons-%1.png").arg(QCoreApplication::applicationPid()));
    EXPECT_TRUE(barShot.save(shotPath));
    std::cout << "material buttons: " << shotPath.toStdString() << std::endl;

    QVector<QImage> pictures;
    for (const char* name : kMaterialButtons) {
        SCOPED_TRACE(name);
        auto* button = editor.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().name().isEmpty()) << "an icon of the theme";
        // The picture inside the button, without its frame.
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize icon = button->iconSize();
        const QRect inner(QPoint((shot.width() - icon.width()) / 2, (shot.height() - icon.height()) / 2), icon);
        const QImage picture = shot.copy(inner);
        EXPECT_GT(colourCount(picture), 6) << "a picture, not a plain square";
        pictures.append(picture);
    }
    for (int i = 0; i < pictures.size(); ++i) {
        for (int j = i + 1; j < pictures.size(); ++j) {
            const QImage& a = pictures[i];
            const QImage b = pictures[j].scaled(a.size());
            EXPECT_GT(differingPixels(a, b), a.width() * a.height() / 10)
                << kMaterialButtons[i] << " and " << kMaterialButtons[j] << " look alike";
        }
    }
}

} // namespace
