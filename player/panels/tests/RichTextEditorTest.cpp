/*
 * Checks how a text dialog turns typed text into its result: on OK the text is broken into lines
 * that fit the window width and ends in a line feed, while cancelling or closing empties it. Text
 * goes in through setTextList(), OK or Cancel is triggered through its slot, and text() gives the
 * outcome. The width test measures with the editor's own font, so it does not depend on the fonts
 * installed.
 */
#include "RichTextEditor.h"
#include "WidgetTestCase.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RichTextEditorTest : public WidgetTestCase {
protected:
    // Types text and presses OK.
    QString confirmed(const QString& text)
    {
        editor_.setTextList({text});
        editor_.slotOkBtnClicked();
        EXPECT_EQ(editor_.result(), QDialog::Accepted);
        return editor_.text();
    }

    QFontMetrics measuringMetrics()
    {
        // The limit is measured at 5 points whatever size the editor shows, so the expected widths
        // use the same family at that size.
        QFont font = editor_.findChild<QTextEdit*>()->currentFont();
        font.setPointSize(5);
        return QFontMetrics(font);
    }

    RichTextEditor editor_;
};

TEST_F(RichTextEditorTest, LinesEndInOneLineFeedAndDoubleFeedsFoldOncePerLine)
{
    // A width this large keeps the width limit out of play, so the cases show line feed handling
    // alone. In "ab\n\n\ncd" the first two feeds fold into one and the third stays, which leaves
    // two.
    editor_.setWindowSize(100000, 256);
    const struct {
        const char* typed;
        const char* result;
    } cases[] = {
        {"", "\n"},
        {"Single Text", "Single Text\n"},
        {"ab\n\ncd", "ab\ncd\n"},
        {"ab\n\n\ncd", "ab\n\ncd\n"},
        {"ab\n", "ab\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(confirmed(QString::fromLatin1(c.typed)), QString::fromLatin1(c.result)) << c.typed;
}

TEST_F(RichTextEditorTest, LongTextIsCutWhereTheWidthAtFivePointsReachesTheLimit)
{
    editor_.setWindowSize(256, 256);
    const QString typed = QStringLiteral("The quick brown fox jumps over the lazy dog, ").repeated(6);
    editor_.setTextList({typed});
    const QFontMetrics metrics = measuringMetrics();
    // The usable width is the window's 256 pixels less the width of the text's first character,
    // here the "T".
    const int limit = 256 - metrics.horizontalAdvance(typed.at(0));

    editor_.slotOkBtnClicked();
    QString result = editor_.text();
    ASSERT_TRUE(result.endsWith(QLatin1Char('\n')));
    // The closing line feed has to go first, or split() would add an empty last line.
    result.chop(1);
    const QStringList lines = result.split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 2);
    // Joining the lines gives back the typed text, so a cut drops no character, not even a space.
    EXPECT_EQ(lines.join(QString()), typed);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Without its last character a line is still under the limit, and with it the line reaches
        // the limit. The last line is exempt from the second check because it ends where the text
        // ends.
        EXPECT_LT(metrics.horizontalAdvance(line.chopped(1)), limit) << "line " << i;
        if (i + 1 < lines.size()) {
            EXPECT_GE(metrics.horizontalAdvance(line), limit) << "the cut character ends line " << i;
        }
    }
}

TEST_F(RichTextEditorTest, ClosingOrCancelHandsBackNothing)
{
    editor_.setTitle(QStringLiteral("Single Text Edit"));
    editor_.setTextList({QStringLiteral("Single Text")});
    QTimer::singleShot(0, &editor_, [this] { editor_.close(); });
    EXPECT_EQ(editor_.exec(), QDialog::Rejected);
    // setTextList() alone already makes text() return the joined strings, so an empty text here
    // shows that rejecting the dialog cleared it.
    EXPECT_TRUE(editor_.text().isEmpty());

    editor_.setTextList({QStringLiteral("Colorful Text")});
    QTimer::singleShot(0, &editor_, [this] { editor_.slotCancelBtnClicked(); });
    EXPECT_EQ(editor_.exec(), QDialog::Rejected);
    EXPECT_TRUE(editor_.text().isEmpty());
    EXPECT_EQ(editor_.windowTitle(), QStringLiteral("Single Text Edit"));
}

TEST_F(RichTextEditorTest, StringsAreJoinedWithoutSeparator)
{
    editor_.setTextList({QStringLiteral("Multiple"), QStringLiteral(" Line"), QStringLiteral(" Text")});
    EXPECT_EQ(editor_.text(), QStringLiteral("Multiple Line Text"));
    EXPECT_TRUE(editor_.isVisible());
}

} // namespace
