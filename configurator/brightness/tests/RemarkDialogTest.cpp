/*
 * Drives RemarkDialog through its own widgets: a map goes in with setRemarkInfo, the line edits
 * are checked and typed into, and getRemarkInfo hands a map back. The second test clicks a button
 * while the dialog is modal and checks what exec returns.
 */
#include "RemarkDialog.h"

#include "ModalAnswer.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QList<QLineEdit*> remarkEdits(const RemarkDialog& dialog)
{
    const RemarkDialogForm& form = dialog.form();
    return {form.lineEdit_P1, form.lineEdit_P2, form.lineEdit_P3, form.lineEdit_P4,
            form.lineEdit_P5, form.lineEdit_P6, form.lineEdit_P7};
}

TEST(RemarkDialogTest, OnlyTheKeysGivenComeBackWithTheirEditedTexts)
{
    struct Case {
        QMap<int, QString> given;
        QMap<int, QString> returned;
    };
    const QMap<int, QString> allSeven{{0, "Lamps"}, {1, "Fans"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}, {6, "g"}};
    QMap<int, QString> allEdited = allSeven;
    // The loop overwrites edit 1 in every case, but only this case gave key 1, so only here does
    // the change come back.
    allEdited[1] = "   ";
    const Case cases[] = {
        {allSeven, allEdited},
        {{{0, "Lamps"}, {3, "Pumps"}}, {{0, "Lamps"}, {3, "Pumps"}}},
        {{}, {}},
        {{{0, "Lamps"}, {9, "kept"}}, {{0, "Lamps"}, {9, "kept"}}},
    };
    for (const Case& c : cases) {
        RemarkDialog dialog;
        dialog.setRemarkInfo(c.given);
        for (int key = 0; key < 7; ++key)
            EXPECT_EQ(remarkEdits(dialog)[key]->text(), c.given.value(key)) << key;
        remarkEdits(dialog)[1]->setText("   "); // blanks come back as typed
        // Starts with a key that no case expects, so a result that was added to rather than
        // replaced would fail.
        QMap<int, QString> result{{5, "dropped"}};
        dialog.getRemarkInfo(result);
        EXPECT_EQ(result, c.returned);
    }
}

TEST(RemarkDialogTest, OkAcceptsAndCancelRejects)
{
    RemarkDialog dialog;
    // exec() blocks, so the click has to be arranged before it is called.
    answerNextModal<RemarkDialog>([](RemarkDialog* shown) { shown->form().pBtn_ok->click(); });
    EXPECT_EQ(dialog.exec(), 1);
    answerNextModal<RemarkDialog>([](RemarkDialog* shown) { shown->form().pBtn_cancel->click(); });
    EXPECT_EQ(dialog.exec(), 0);
}

} // namespace
