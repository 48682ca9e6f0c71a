/*
 * Checks how typed texts become materials of a window. Each test calls an insertion slot of the
 * window editor while typing() fills in and closes the text editor that the slot opens. The result
 * is then read from two sides, the records in the window and the rows of the material table, which
 * have to agree.
 */
#include "CommonDlgAttrWidget.h"
#include "InsertionFixture.h"
#include "MaterialFactory.h"
#include "RichTextEditor.h"
#include "TreeNodeTypes.h"
#include "records/SingleLineTxtData.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The pane's window editor with the fixture's window loaded.
class TypedTextRowTest : public InsertionFixture {
protected:
    TypedTextRowTest() { editor->setActContent(window); }

    // Runs add while the text editor that it opens gets text and, with ok, is accepted.
    void typing(const QString& text, bool ok, const std::function<void()>& add)
    {
        // The text editor is modal, so add() does not return until it is closed. The timer is
        // therefore set first and fires inside the dialog's own event loop; set after add(), it
        // would never get its turn.
        QTimer::singleShot(0, [text, ok] {
            auto* typed = qobject_cast<RichTextEditor*>(QApplication::activeModalWidget());
            ASSERT_NE(typed, nullptr);
            typed->setTextList({text});
            if (ok)
                typed->slotOkBtnClicked();
            else
                typed->slotCancelBtnClicked();
        });
        add();
    }
    QTableWidget* table() { return editor->findChild<QTableWidget*>(QStringLiteral("tableWidget")); }

    // Initialised after the base fixture has made the pane and before the constructor body, which
    // already uses it.
    CommonDlgAttrWidget* editor = pane->commonDlgAttrWidget();
};

TEST_F(TypedTextRowTest, ATypedTextJoinsTheWindowWithItsShortRow)
{
    window->data().height = 40;
    typing(QStringLiteral("Fifteen letters"), true, [this] { editor->slotNewSingleTextItem(); });
    const std::vector<Material*> materials = materialsOf(window);
    ASSERT_EQ(materials.size(), 1u);
    const auto& record = static_cast<const SingleLineTxtData&>(materials[0]->data());
    EXPECT_EQ(record.itemtype, 12);
    EXPECT_EQ(record.simpletext, "Fifteen letters");
    // The short form is the first ten characters, "Fifteen le", followed by three dots, while
    // simpletext keeps the whole text.
    EXPECT_EQ(record.FilePath, "Fifteen le...");
    // In a window 40 high the font fills the height, so no space is left to centre and y is 0.
    EXPECT_EQ(record.FontSize, 40);
    EXPECT_EQ(record.y, 0);
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(table()->item(0, 1)->text(), QStringLiteral("Fifteen le..."));
    // The row carries a pointer to its material, which ties the table to the window's list.
    EXPECT_EQ(table()->item(0, 1)->data(Qt::UserRole + 1).value<Material*>(), materials[0]);
    EXPECT_EQ(editor->currentMaterial(), &materials[0]->data());
}

TEST_F(TypedTextRowTest, AColourfulTextInATallWindowIsCentredAndACancelAddsNothing)
{
    window->data().height = 100;
    typing(QStringLiteral("Hi"), false, [this] { editor->slotNewColorTextItem(); });
    // Accepting an empty text adds as little as cancelling does.
    typing(QString(), true, [this] { editor->slotNewColorTextItem(); });
    EXPECT_TRUE(materialsOf(window).empty());
    EXPECT_EQ(table()->rowCount(), 0);

    typing(QStringLiteral("Hi"), true, [this] { editor->slotNewColorTextItem(); });
    const std::vector<Material*> materials = materialsOf(window);
    ASSERT_EQ(materials.size(), 1u);
    const auto& record = static_cast<const SingleLineTxtData&>(materials[0]->data());
    EXPECT_EQ(record.itemtype, 33);
    EXPECT_EQ(record.FontSize, 48);
    // The font is 48 here, not the full height, and the rest is split evenly: (100 - 48) / 2 = 26.
    EXPECT_EQ(record.y, 26);
    EXPECT_EQ(table()->rowCount(), 1);
}

TEST_F(TypedTextRowTest, TheMediaEntryTypesTheTextOfTheWindowsKindAndAddsNothingToAFileWindow)
{
    window->data().height = 40;
    const int fileWindow = window->data().type;
    const std::pair<int, int> cases[] = {{ItemType::SimpleTextWindow, 12}, {ItemType::ColoredTextWindow, 33}};
    for (const auto& [windowKind, textKind] : cases) {
        window->data().type = windowKind;
        // The window is loaded again after each change of its type, so that the editor works with
        // the new kind.
        editor->setActContent(window);
        typing(QStringLiteral("Hi"), true, [this] { editor->slotNewMediaItem(); });
        ASSERT_FALSE(materialsOf(window).empty()) << windowKind;
        EXPECT_EQ(materialsOf(window).back()->data().itemtype, textKind) << windowKind;
    }
    window->data().type = fileWindow;
    editor->setActContent(window);
    const size_t before = materialsOf(window).size();
    // Called without typing(), since a file window must not open the text editor.
    editor->slotNewMediaItem();
    EXPECT_EQ(materialsOf(window).size(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(TypedTextRowTest, ATypedTextShowsItsOwnPageWithItsRowButtons)
{
    window->data().height = 40;
    // A picture is selected first, so the new text has to move both the current row and the
    // visible page away from it.
    Material* picture = createMaterial(11);
    picture->data().itemtype = 11;
    window->addMaterial(picture);
    editor->setActContent(window);
    table()->setCurrentCell(0, 1);
    editor->slotMediaItemClicked(table()->item(0, 1));

    typing(QStringLiteral("Hi"), true, [this] { editor->slotNewSingleTextItem(); });
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(table()->currentRow(), 1);
    EXPECT_FALSE(editor->findChild<QWidget*>(QStringLiteral("widget_textAttr"))->isHidden());
    EXPECT_TRUE(editor->findChild<QWidget*>(QStringLiteral("widget_efficacy"))->isHidden());
    EXPECT_EQ(editor->findChild<QComboBox*>(QStringLiteral("comboBox_fontsize"))->currentText(), QStringLiteral("40"));
    EXPECT_TRUE(editor->findChild<QWidget*>(QStringLiteral("pBtn_deleteItem"))->isEnabled());
}

} // namespace
