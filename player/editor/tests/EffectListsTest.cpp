/*
 * Checks which blocks, drop-down lists and item numbers the material editor offers for a material
 * kind, and how they look on screen. The kind number drives it: initEffectLists() shows or hides
 * the blocks and fills the lists, and setEffectControlsEnabled() decides whether the stay row can
 * be used. The colour words come from the renderer, so a test sets the probe before it has the
 * lists built. The last tests cover the width of the opened lists and a change of language.
 */
#include "CommonDlgAttrWidget.h"
#include "FakeRenderer.h"
#include "SelectedRow.h"
#include "records/SingleLineTxtData.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Items are compared by the number in their user data, not by their text, so the checks hold in
// whatever language the run uses.
QVector<int> itemNumbers(const QComboBox& combo)
{
    QVector<int> numbers;
    for (int i = 0; i < combo.count(); ++i)
        numbers.append(combo.itemData(i, Qt::UserRole).toInt());
    return numbers;
}

class EffectListsTest : public ::testing::Test {
protected:
    EffectListsTest() { selectMaterialTableRow(editor); }
    QWidget* child(const char* name) { return editor.findChild<QWidget*>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return editor.findChild<QComboBox*>(QString::fromLatin1(name)); }
    // Most tests never show the editor, which would make isVisible() false for its children;
    // isHidden() gives the widget's own state.
    bool shown(const char* name) { return !child(name)->isHidden(); }

    // The editor is built with the probe, so the probe has to come first here and is destroyed
    // last.
    FakeRendererProbe probe;
    CommonDlgAttrWidget editor{nullptr, probe};
};

TEST_F(EffectListsTest, EachKindGetsItsBlocksAndLists)
{
    // The two transition lists differ only by effect 3; kind 13 offers it on entry but not on
    // exit.
    const QVector<int> all{0, 1, 3, 20, 21, 22, 23, 40, 81, 140, 141};
    const QVector<int> ten{0, 1, 20, 21, 22, 23, 40, 81, 140, 141};
    const QVector<int> fit{0, 1, 2, 3, 4};
    const QVector<int> none;
    struct Row {
        int kind;
        bool textBlock, effectBlock;
        QVector<int> entry, exit, remain;
        bool video, stayChoice;
        int textEffects;
    };
    // A filled stay list does not mean it can be used: kind 23 gets the five items but its row is
    // disabled. Kind 40 offers only 0 and 2.
    const Row rows[] = {
        {11, false, true, ten, ten, fit, false, true, 0},
        {12, true, false, none, none, none, false, false, 5},
        {13, false, true, all, ten, none, false, false, 0},
        {14, false, true, ten, ten, none, false, false, 0},
        {16, false, true, all, all, fit, false, true, 0},
        {21, false, true, ten, ten, none, true, false, 0},
        {23, false, true, all, all, fit, false, false, 0},
        {29, false, false, none, none, none, false, false, 0},
        {30, false, false, none, none, none, false, false, 0},
        {33, true, false, none, none, none, false, false, 5},
        {40, false, true, ten, ten, {0, 2}, false, true, 0},
    };
    // One editor goes through the rows in turn, so a list left over from the previous kind shows
    // up: after 11 filled its lists, 12 must find them empty.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        editor.initEffectLists(row.kind);
        EXPECT_EQ(shown("widget_textAttr"), row.textBlock);
        EXPECT_EQ(shown("widget_efficacy"), row.effectBlock);
        EXPECT_EQ(itemNumbers(*combo("comboBox_approach")), row.entry);
        EXPECT_EQ(itemNumbers(*combo("comboBox_exit")), row.exit);
        EXPECT_EQ(itemNumbers(*combo("comboBox_remain")), row.remain);
        EXPECT_EQ(combo("comboBox_textEffect")->count(), row.textEffects);
        for (const char* video : {"widget_videoProcess", "checkBox_mute", "slider_volume", "label_volume",
                                  "pBtn_videoOption"})
            EXPECT_EQ(shown(video), row.video) << video;
        EXPECT_EQ(child("label_RemainTime")->isEnabled(), row.stayChoice);
        EXPECT_EQ(child("comboBox_remain")->isEnabled(), row.stayChoice);
        const bool capture = row.kind == 29 || row.kind == 30;
        // The text kinds 12 and 33 show neither block, and the state of widget_winPrint is left
        // open for them.
        if (capture || row.effectBlock) {
            EXPECT_EQ(shown("widget_winPrint"), capture);
        }
        if (capture) {
            // The two capture kinds share one block: 30 shows the grab button, 29 the web address
            // row.
            EXPECT_EQ(shown("pBtn_GrapWin"), row.kind == 30);
            for (const char* web : {"label_web", "lineEdit_webUrl", "pBtn_goWeb"})
                EXPECT_EQ(shown(web), row.kind == 29) << web;
        }
    }
    // The renderers made while filling the lists must be gone again by now.
    EXPECT_EQ(probe.alive, 0);
}

TEST_F(EffectListsTest, TheStayRowIsEnabledOnlyForKindsThatChooseAStay)
{
    // Includes 18 and 20, which the table above does not cover. Passing true enables the exit list
    // for these kinds, but the stay row only for four of them.
    for (int kind : {11, 16, 18, 40, 12, 13, 14, 20, 21, 23, 33}) {
        SCOPED_TRACE(kind);
        editor.setEffectControlsEnabled(true, kind);
        const bool stay = kind == 11 || kind == 16 || kind == 18 || kind == 40;
        EXPECT_EQ(child("comboBox_remain")->isEnabled(), stay);
        EXPECT_TRUE(child("comboBox_exit")->isEnabled());
    }
}

TEST_F(EffectListsTest, ColourfulTextOffersTheSupportedColourWordsAndHidesUnderline)
{
    probe.colorWords = {27, 3};
    editor.initEffectLists(33);
    // The set has no order of its own; the list comes out ascending, with 0 in front although the
    // renderer did not name it.
    EXPECT_EQ(itemNumbers(*combo("comboBox_colorWord")), (QVector<int>{0, 3, 27}));
    EXPECT_EQ(combo("comboBox_colorWord")->itemText(2), CommonDlgAttrWidget::tr("TxtColorLoopCCW"));
    EXPECT_FALSE(shown("pBtn_Underline"));
    EXPECT_FALSE(child("label_enterSpeed")->isEnabled());
    EXPECT_EQ(probe.alive, 0);

    // Going back to plain text must undo what kind 33 did: the colour words are emptied and
    // hidden, and underline returns.
    editor.initEffectLists(12);
    EXPECT_EQ(combo("comboBox_colorWord")->count(), 0);
    EXPECT_FALSE(shown("comboBox_colorWord"));
    EXPECT_TRUE(shown("pBtn_Underline"));
}

// A language may name an effect at more length than the drop-down list's least
// width: the list then takes the width of its popup and shows the name whole.
TEST_F(EffectListsTest, TheTextEffectListsDropDownWideEnoughForTheirNames)
{
    probe.colorWords = {27, 3};
    // The popup's width is measured on screen, so this test needs the editor really shown.
    editor.show();
    const QString longName(40, QLatin1Char('W'));
    const struct {
        const char* box;
        int kind;
        int leastWidth;
    } lists[] = {{"comboBox_shade", 12, 100}, {"comboBox_fontEffect", 12, 120}, {"comboBox_colorWord", 33, 100}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.box);
        SingleLineTxtData text;
        // The kind decides which lists showMaterialPage() fills: the colour words need 33, the
        // other two are tested with 12.
        text.itemtype = list.kind;
        text.TxtColorTemplate = 0;
        editor.showMaterialPage(&text);
        QComboBox* box = combo(list.box);
        ASSERT_GT(box->count(), 0);
        // Set before the popup opens, because the width is taken from the names the list holds at
        // that moment.
        box->setItemText(0, longName);
        box->showPopup();
        QAbstractItemView* view = box->view();
        EXPECT_GE(view->width(), list.leastWidth);
        // The viewport is what remains inside the frame and any scroll bar, so this proves that
        // the name itself fits, not just the outer view.
        EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance(longName));
        box->hidePopup();
    }
}

// Marks every text of the editor it translates.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // For other contexts a null string is returned, which makes Qt go on to the next
        // translator or the source text.
        return qstrcmp(context, "CommonDlgAttrWidget") == 0 ? QStringLiteral("~") + QString::fromUtf8(source)
                                                              : QString();
    }
    // QTranslator counts as empty while no file is loaded; the texts here come from code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
};

TEST_F(EffectListsTest, ALanguageChangeNamesTheShadeColourWordAndBorderItemsAgain)
{
    // Only this editor hears of the change: the other widgets of the run keep their language.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // Installing a translator posts a LanguageChange to the application's windows; dropping these
    // events keeps the marks out of other widgets.
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the editor renames its items while the translator is still
    // installed.
    QCoreApplication::sendEvent(&editor, &change);
    QCoreApplication::removeTranslator(&marking);
    // Removing the translator posts the event again, and it would undo the marks before they are
    // checked.
    QCoreApplication::removePostedEvents(nullptr, QEvent::LanguageChange);

    for (const char* name : {"comboBox_shade", "comboBox_colorWord", "comboBox_borderEffect"}) {
        QComboBox* box = combo(name);
        ASSERT_GT(box->count(), 0) << name;
        for (int i = 0; i < box->count(); ++i)
            EXPECT_TRUE(box->itemText(i).startsWith(QLatin1Char('~'))) << name << " " << i;
    }
    EXPECT_EQ(combo("comboBox_borderEffect")->itemText(2), QStringLiteral("~Counterclockwise"));
    EXPECT_EQ(combo("comboBox_borderStyle")->itemText(0), QStringLiteral("~Static"));
    // Only the text changes with the language; the item keeps its number.
    EXPECT_EQ(combo("comboBox_borderStyle")->itemData(0).toInt(), 0);
}

} // namespace
