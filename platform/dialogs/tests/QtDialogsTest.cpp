/*
 * Drives the real Qt dialogs without a user. Each test first arms a callback for the next dialog
 * and then makes the blocking call; the callback runs inside the dialog's event loop, inspects the
 * dialog, and presses a button, accepts or rejects so that the call returns. What the callback saw
 * is carried out through captured references and checked afterwards together with the returned
 * value. The order matters: a dialog opened before its callback is armed would wait for an answer.
 */
#include "ModalAnswer.h"
#include "QtDialogs.h"
#include "TestApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>


namespace {

// What a message box displayed, copied out because the box is gone once the call under test
// returns.
struct Seen {
    QString title;
    QString text;
};

// Presses the message box's button of role, noting what it showed.
void pressButton(Seen& seen, QMessageBox::StandardButton button)
{
    // Seen is captured by reference, so the caller's object must outlive the dialog; button is
    // copied, since this function returns before the dialog opens.
    answerNextModal<QWidget>([&seen, button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        // Read before the click, which ends the box.
        seen = {box->windowTitle(), box->text()};
        box->button(button)->click();
    });
}

// Gives each test its own QtDialogs and makes sure that a QApplication exists, which Qt requires
// before a widget is created. The dialogs_ member is constructed before SetUp runs; QtDialogs
// makes its widgets only inside its calls.
class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication<QApplication>(); }
    dialogs::QtDialogs dialogs_;
};

TEST_F(QtDialogsTest, MessageBoxesShowTheirTitleAndText)
{
    Seen seen;
    pressButton(seen, QMessageBox::Ok);
    dialogs_.information(nullptr, QStringLiteral("Notice"), QStringLiteral("Install libpcap0.8"));
    EXPECT_EQ(seen.title, QStringLiteral("Notice"));
    EXPECT_EQ(seen.text, QStringLiteral("Install libpcap0.8"));

    // The callback answers one dialog, so it is armed again for the warning; seen is then
    // overwritten.
    pressButton(seen, QMessageBox::Ok);
    dialogs_.warning(nullptr, QStringLiteral("Zerur"), QStringLiteral("Card not found"));
    EXPECT_EQ(seen.text, QStringLiteral("Card not found"));
}

// Checks the mapping of the interface's button to Qt's, for both values the code distinguishes.
TEST_F(QtDialogsTest, AWarningClosesWithTheOneButtonAskedFor)
{
    using Button = dialogs::IDialogs::Button;
    const struct {
        Button button;
        QMessageBox::StandardButton shown;
    } cases[] = {{Button::Ok, QMessageBox::Ok}, {Button::Yes, QMessageBox::Yes}};
    for (const auto& c : cases) {
        QMessageBox::StandardButtons buttons;
        answerNextModal<QWidget>([&buttons](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            // The whole set is kept, not just the one button, so an extra button beside the
            // expected one fails the comparison.
            buttons = box->standardButtons();
            box->buttons().constFirst()->click();
        });
        dialogs_.warning(nullptr, QStringLiteral("warning"), QStringLiteral("Missing"), c.button);
        EXPECT_EQ(buttons, QMessageBox::StandardButtons(c.shown));
    }
}

// Covers both answers, as a result that ignored the button would pass with only one of them.
TEST_F(QtDialogsTest, QuestionIsTrueOnlyForYes)
{
    Seen seen;
    pressButton(seen, QMessageBox::Yes);
    EXPECT_TRUE(dialogs_.question(nullptr, QStringLiteral("Zerur"), QStringLiteral("Delete?")));
    pressButton(seen, QMessageBox::No);
    EXPECT_FALSE(dialogs_.question(nullptr, QStringLiteral("Zerur"), QStringLiteral("Delete?")));
}

// Three buttons reach each role that choice() hands out: accept for index 0, no for index 1 and
// reject for index 2. The loop presses each in turn and expects its position in the list back.
TEST_F(QtDialogsTest, ChoiceGivesTheIndexOfThePressedButton)
{
    const QStringList buttons{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};
    for (int pressed = 0; pressed < buttons.size(); ++pressed) {
        answerNextModal<QWidget>([&buttons, pressed](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            // No icon is passed to the call below, so this checks the default argument.
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            ASSERT_EQ(box->buttons().size(), buttons.size());
            // The button is found by its text, so the test does not depend on the order in which
            // the box lists or lays out its buttons.
            for (QAbstractButton* button : box->buttons())
                if (button->text() == buttons.at(pressed))
                    button->click();
        });
        EXPECT_EQ(dialogs_.choice(nullptr, QStringLiteral("Tip"), QStringLiteral("Enable?"), buttons), pressed);
    }
}

// Runs through the three icon values that choice() maps, including Information, which is its
// fallback branch.
TEST_F(QtDialogsTest, AWarningChoiceShowsTheWarningIcon)
{
    using Icon = dialogs::IDialogs::Icon;
    const std::pair<Icon, QMessageBox::Icon> icons[] = {
        {Icon::Warning, QMessageBox::Warning}, {Icon::Question, QMessageBox::Question},
        {Icon::Information, QMessageBox::Information}};
    for (const auto& [asked, expected] : icons) {
        // Starts at a value no case expects, so a callback that never ran fails the comparison.
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        answerNextModal<QWidget>([&shown](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            shown = box->icon();
            // Any button will do to end the box; the returned index is not under test here.
            box->buttons().first()->click();
        });
        dialogs_.choice(nullptr, QStringLiteral("WARAING"), QStringLiteral("Save now?"),
                        {QStringLiteral("Yes"), QStringLiteral("No")}, 0, asked);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(QtDialogsTest, ChoiceMakesTheNamedButtonTheDefault)
{
    const QStringList buttons{QStringLiteral("Yes"), QStringLiteral("No")};
    // Both indexes are tried, so a box that always made the same button the default would fail one
    // round.
    for (int preferred : {0, 1}) {
        QString defaultText;
        answerNextModal<QWidget>([&defaultText](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            // An unset default would be null; the assertion stops the callback before the pointer
            // is used.
            ASSERT_NE(box->defaultButton(), nullptr);
            defaultText = box->defaultButton()->text();
            // Clicking the default itself ties the two results together: the index returned must
            // be the index asked for.
            box->defaultButton()->click();
        });
        EXPECT_EQ(dialogs_.choice(nullptr, QStringLiteral("Zerur"), QStringLiteral("Cancel?"), buttons, preferred),
                  preferred);
        EXPECT_EQ(defaultText, buttons.at(preferred));
    }
}

// Goes through the open, save and folder choosers, with acceptance for the first and last and a
// cancel for the save chooser.
TEST_F(QtDialogsTest, FileChoosersGiveTheChosenFileOrEmpty)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("show.png"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind; the
    // open chooser accepts only a file that exists.
    QFile(path).open(QIODevice::WriteOnly);

    answerNextModal<QWidget>([path](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        chooser->selectFile(path);
        // QFileDialog makes accept() protected, while it is public in QDialog. The call through
        // the base is virtual, so the file dialog's own checks still run.
        static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_EQ(dialogs_.openFileName(nullptr, QStringLiteral("Open"), folder.path(), QStringLiteral("Images (*.png)")),
              path);

    answerNextModal<QWidget>([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    // With an empty filter there is no suffix to add, and a cancel gives an empty name whatever
    // the filter.
    EXPECT_TRUE(dialogs_.saveFileName(nullptr, QStringLiteral("Save"), folder.path(), QString()).isEmpty());

    answerNextModal<QWidget>([](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->testOption(QFileDialog::ShowDirsOnly));
        static_cast<QDialog*>(chooser)->accept();
    });
    // Compared as QDir, so that two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(dialogs_.existingDirectory(nullptr, QStringLiteral("Folder"), folder.path())), QDir(folder.path()));
}

// A name given without a suffix is saved under the suffix of the filter chosen,
// so that the chooser of that kind lists the file again.
TEST_F(QtDialogsTest, SaveChooserAddsTheChosenFiltersSuffixToABareName)
{
    QTemporaryDir folder;
    const struct {
        QString filter;
        QString chosenFilter; // empty: the first
        QString typed;
        QString saved;
    } cases[] = {
        {"Parameter file (*.kvattr)", "", "panel", "panel.kvattr"},
        {"Parameter file (*.kvattr)", "", "panel.kvattr", "panel.kvattr"},
        {"Pictures (*.png *.jpg)", "", "shot", "shot.png"},
        {"Pictures (*.png *.jpg)", "", "shot.jpg", "shot.jpg"},
        {"All files (*)", "", "notes", "notes"},
        {"Text (*.txt);;Parameter file (*.kvattr)", "Parameter file (*.kvattr)", "screen", "screen.kvattr"},
    };
    // The last case follows a change of filter: the suffix starts as "txt", becomes "kvattr" when
    // the second type is picked, and "screen" is saved as "screen.kvattr". The cases with a suffix
    // already typed must come back unchanged, even "shot.jpg", whose suffix is not the filter's
    // first.
    for (const auto& c : cases) {
        answerNextModal<QWidget>([&c](QWidget* dialog) {
            auto* chooser = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptSave);
            if (!c.chosenFilter.isEmpty()) {
                // As the operator picks it from the list of file types.
                auto* types = chooser->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                // Looks the combo box up by the object name it has inside Qt's own file dialog, so
                // this needs the widget dialog, not a native one.
                ASSERT_NE(types, nullptr);
                // Key presses count as the user's choice, which makes the combo box emit
                // activated; setting the index in code would not. The index check ends the loop at
                // the last entry, and the assertion below then reports a type that was not found.
                while (types->currentText() != c.chosenFilter && types->currentIndex() + 1 < types->count())
                    QTest::keyClick(types, Qt::Key_Down);
                ASSERT_EQ(types->currentText(), c.chosenFilter);
            }
            // The file does not exist, so the name goes into the name field as if typed, and
            // accept() then completes it.
            chooser->selectFile(c.typed);
            static_cast<QDialog*>(chooser)->accept();
        });
        EXPECT_EQ(dialogs_.saveFileName(nullptr, QStringLiteral("Save"), folder.path(), c.filter),
                  folder.filePath(c.saved))
            << c.filter.toStdString() << " " << c.typed.toStdString();
    }
}

// Expects full paths for both names, and an empty list after a cancel.
TEST_F(QtDialogsTest, SeveralFilesChooserGivesEveryChosenExistingFileOrNone)
{
    QTemporaryDir folder;
    QStringList paths;
    for (const char* name : {"a.mp3", "b.wav"}) {
        paths << folder.filePath(QLatin1String(name));
        QFile(paths.last()).open(QIODevice::WriteOnly);
    }

    answerNextModal<QWidget>([&folder](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(QDir(chooser->directory()), QDir(folder.path()));
        // Several names are given in one string, each in double quotes, as the dialog's name field
        // writes a multiple selection.
        chooser->selectFile(QStringLiteral("\"a.mp3\" \"b.wav\""));
        static_cast<QDialog*>(chooser)->accept();
    });
    QStringList chosen =
        dialogs_.openFileNames(nullptr, QStringLiteral("Music"), folder.path(), QStringLiteral("Music (*.mp3 *.wav)"));
    // The order of the selection is not part of the check; paths is already in sorted order.
    chosen.sort();
    EXPECT_EQ(chosen, paths);

    answerNextModal<QWidget>([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_TRUE(dialogs_.openFileNames(nullptr, QStringLiteral("Music"), folder.path(), QString()).isEmpty());
}

// Unlike the folder check above, the chosen folder differs from the start folder, so returning the
// start folder unchanged would fail.
TEST_F(QtDialogsTest, FolderChooserGivesTheChosenFolderOrEmpty)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("backups"));
    QDir().mkpath(chosen);

    answerNextModal<QWidget>([chosen](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->testOption(QFileDialog::ShowDirsOnly));
        chooser->setDirectory(chosen);
        static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_EQ(dialogs_.existingDirectory(nullptr, QStringLiteral("Folder"), folder.path()), chosen);

    answerNextModal<QWidget>([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_TRUE(dialogs_.existingDirectory(nullptr, QStringLiteral("Folder"), folder.path()).isEmpty());
}

// The initial colour, the picked one and the one used for the cancel all differ, so no result can
// pass by being mistaken for another.
TEST_F(QtDialogsTest, ColourChooserStartsAtTheInitialColourAndGivesInvalidOnCancel)
{
    QColor seeded;
    answerNextModal<QWidget>([&seeded](QWidget* dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        // Read before the new colour is set, to see what the chooser started with.
        seeded = chooser->currentColor();
        chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
        chooser->accept();
    });
    EXPECT_EQ(dialogs_.color(nullptr, QString(), QColor(0, 255, 0)), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(seeded, QColor(0, 255, 0));

    answerNextModal<QWidget>([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    // Qt::red is valid, so a cancel that handed back the initial colour would fail here.
    EXPECT_FALSE(dialogs_.color(nullptr, QString(), Qt::red).isValid());
}

// Checks the out parameter in both directions: written after OK and untouched after a cancel.
TEST_F(QtDialogsTest, FontChooserStartsAtTheInitialFontAndLeavesTheFontOnCancel)
{
    const QFont initial(QStringLiteral("DejaVu Sans"), 13);
    QFont seeded;
    answerNextDialog([&seeded](QWidget* dialog) {
        auto* chooser = qobject_cast<QFontDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        seeded = chooser->currentFont();
        chooser->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 13));
        chooser->accept();
    });
    QFont chosen;
    ASSERT_TRUE(dialogs_.font(nullptr, QString(), initial, chosen));
    // Only the size of the starting font is compared, not its family.
    EXPECT_EQ(seeded.pointSize(), 13);
    EXPECT_EQ(chosen.family(), QStringLiteral("DejaVu Serif"));

    answerNextDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    // At this point chosen holds the serif font and initial the sans one, so writing initial into
    // chosen on cancel would show up as a difference.
    const QFont before = chosen;
    EXPECT_FALSE(dialogs_.font(nullptr, QString(), initial, chosen));
    EXPECT_EQ(chosen, before);
}

} // namespace
