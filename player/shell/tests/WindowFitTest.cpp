// The windows the main window opens, in each language at their default sizes: each
// text shows whole and each window opens within the desktop's available area.
#include "ConfiguredRectangles.h"
#include "HubFixture.h"
#include "InsertFileDialog.h"
#include "LedScreenManager.h"
#include "LedScreenProcess.h"
#include "ManualClock.h"
#include "MessageEngine.h"
#include "ModalAnswer.h"
#include "BackupProgressDialog.h"
#include "PlayerBkPro.h"
#include "SqliteOdbcSources.h"
#include "StyledTextBox.h"
#include "SubScreenManagement.h"
#include "WindowFit.h"
#include "WindowPlacement.h"
#include "DisplayRefreshSetting.h"
#include "DlgHotkeysAwoke.h"
#include "FixedDisplayList.h"
#include "GlobalPlayerWidget.h"
#include "HardwareSetting.h"
#include "TableEdit.h"
#include "VideoOptionDialog.h"
#include "TimingCommandWidget.h"
#include "BrightCurveDialog.h"
#include "CommandEditDialog.h"
#include "CommandKinds.h"
#include "CaptureDeviceList.h"
#include "FakeVideoDevices.h"
#include "MediaTool.h"
#include "video/VideoVlc.h"
#include "menuWidget.h"
#include "CommonDlgAttrWidget.h"
#include "MaterialKinds.h"
#include "controlEditWidget.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "records/ClockData.h"
#include "records/SingleLineTxtData.h"
#include "records/TimingData.h"
#include "records/WeatherData.h"
#include "records/FlashData.h"
#include "records/GifData.h"
#include "records/ImageData.h"
#include "records/MediaData.h"
#include "records/TableData.h"
#include "records/WebData.h"
#include "records/WinPrintData.h"
#include "WindowLevels.h"
#include "system/DisplayDeviceManager.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QFont>

#include <functional>

namespace {

class WindowFitTest : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        WindowPlacement::install(application_);
        hub->setClock(clock);
        hub->deviceManager()->init(hub, &engine);
        hub->setOutputWindow(&output, {{0, true, 0, 0, 1920, 1080}});
        hub->connectScreenConfiguration();
        // Three screens, as a venue's program has them.
        configuration() = rectangles({{0, 0, 256, 128}, {256, 0, 256, 128}, {512, 0, 256, 128}});
        hub->initLedSystem();
        engine.runPending();
        hub->modifyScreens(configuration().size(), &configuration());
        engine.runPending();
        singleLine.itemtype = MaterialKinds::SingleLineTextKind;
        colourful.itemtype = MaterialKinds::ColourfulTextKind;
        clockRecord.itemtype = MaterialKinds::ClockKind;
        timing.itemtype = MaterialKinds::TimerKind;
        weather.itemtype = MaterialKinds::WeatherKind;
        picture.itemtype = MaterialKinds::PictureKind;
        multiLineText.itemtype = MaterialKinds::MultiLineTextKind;
        gif.itemtype = MaterialKinds::GifKind;
        document.itemtype = MaterialKinds::DocumentKind;
        presentation.itemtype = MaterialKinds::PresentationKind;
        table.itemtype = MaterialKinds::TableKind;
        flash.itemtype = MaterialKinds::FlashKind;
        video.itemtype = MaterialKinds::VideoKind;
        camera.itemtype = MaterialKinds::CameraKind;
        webPage.itemtype = MaterialKinds::WebPageKind;
        capture.itemtype = MaterialKinds::DesktopCaptureKind;
        hub->show();
        QApplication::setActiveWindow(hub);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        VideoVlc::setCaptureDeviceList(CaptureDeviceList());
        configuration().clear();
        HubFixture::TearDown();
        engine.runPending();
        LedScreenProcess::destroyInstance();
        LedScreenManager::destroyInstance();
    }

    static QList<ColorLedScreen*>& configuration()
    {
        return *LedScreenProcess::instance()->ledScreenManager()->screenList();
    }

    void chooseLanguage(const char* entry)
    {
        hub->menu()->action(QString::fromLatin1(entry))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QApplication::processEvents();
    }

    // The problems of the windows that opening shows, each closed after.
    QString problemsOfOpening(const std::function<void()>& open, bool modal)
    {
        using namespace window_fit;
        using window_fit::Look;
        QString found;
        const QSet<QWidget*> before = shownWindows();
        if (modal) {
            answerNextDialog([&](QWidget* dialog) {
                found += problemsOf(dialog, Look::Whole);
                closeWindow(dialog);
            });
        }
        open();
        QApplication::processEvents();
        found += problemsOfNewWindows(before, Look::Whole);
        // One left open would stand in front of the next openings.
        for (QWidget* left : shownWindows() - before)
            found += QStringLiteral("%1 stays open\n").arg(left->objectName());
        dialogs.choiceAnswers.clear();
        // The main window too: some openings show a page in it.
        found += problemsOf(hub, Look::WholeScrollingDown) + nestedFound_;
        nestedFound_.clear();
        return found;
    }

    // Opens a dialog from within a modal one as a click there does, and looks at it
    // from within its own loop; both are closed after.
    template <typename Outer, typename Inner>
    void lookWithin(const std::function<void(Outer*)>& reach)
    {
        answerNextModal<Outer>([this, reach](Outer* outer) {
            bool seen = false;
            QPointer<QTimer> answer = answerNextModal<Inner>([this, &seen](Inner* inner) {
                seen = true;
                nestedFound_ += window_fit::problemsOf(inner, window_fit::Look::Whole);
                window_fit::closeWindow(inner);
            });
            reach(outer);
            if (!seen) {
                delete answer;
                nestedFound_ += QStringLiteral("nothing opened from within %1\n").arg(outer->objectName());
            }
            window_fit::closeWindow(outer);
        });
    }

    // Its close asks whether to enable the commands: No.
    void openTimedCommands()
    {
        dialogs.choiceAnswers.enqueue(1);
        hub->slotOpenTimingCommandSetting();
    }

    // The brightness curve, from the timed-command editor of a Set Brightness command.
    void openBrightnessCurve()
    {
        lookWithin<CommandEditDialog, BrightCurveDialog>([](CommandEditDialog* editor) {
            auto* kinds = editor->findChild<QComboBox*>(QStringLiteral("comboBox_cmd"));
            ASSERT_NE(kinds, nullptr);
            const int brightness = kinds->findData(static_cast<int>(SetBrightness));
            kinds->setCurrentIndex(brightness);
            emit kinds->activated(brightness);
            auto* edit = editor->findChild<QPushButton*>(QStringLiteral("pBtn_editBright"));
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isVisible());
            edit->click();
        });
        openTimedCommands();
        hub->timingCommandWidget()->slotNewCmdTask();
    }

    // The editor's attribute page of a material, in the first of two windows of the
    // current program.
    void showPage(MaterialBase& record)
    {
        controlEditWidget* editor = hub->editWidget();
        if (!window_) {
            window_ = editor->currentAct()->createActContent();
            window_->data().width = 128;
            window_->data().height = 64;
            editor->currentAct()->createActContent();
            renumberWindowLevels(*editor->currentAct());
        }
        editor->slotChangeWindowAttributes(window_);
        editor->commonDlgAttrWidget()->showMaterialPage(&record);
        // As a click on the material's row shows it, without the slide of the page.
        auto* tabs = editor->commonDlgAttrWidget()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
        const QSignalBlocker still(tabs);
        tabs->setCurrentWidget(tabs->findChild<QWidget*>(QStringLiteral("tab_Attributes")));
        // Where the main window is low the page scrolls down, never sideways.
        QApplication::processEvents();
        auto* scroll = hub->findChild<QScrollArea*>(QStringLiteral("scrollArea_attributes"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width()) << record.itemtype;
    }

    // Two cameras in a stand-in device folder, which the camera chooser lists.
    void offerCameras()
    {
        FakeVideoDevices fake(media_.path());
        fake.add(QStringLiteral("video0"), "USB Camera: HD Webcam");
        fake.add(QStringLiteral("video1"), "Hall Camera");
        VideoVlc::setCaptureDeviceList(CaptureDeviceList(fake.deviceFolder(), fake.classFolder()));
    }

    // A clip ffmpeg made, inserted as the menu's Insert Video does; then its options.
    void openVideoOptions()
    {
        const QString clip = media_.filePath(QStringLiteral("clip.mp4"));
        if (!QFileInfo::exists(clip)) {
            ASSERT_TRUE(runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-t", "2", "-pix_fmt",
                                   "yuv420p", clip}))
                << "ffmpeg made the clip";
        }
        hub->editWidget()->setDialogs(dialogs);
        dialogs.filesAnswers.enqueue({clip});
        hub->insertVideo();
        // A click on its row in the window's list shows its page.
        auto* rows = hub->editWidget()->commonDlgAttrWidget()->findChild<QWidget*>(QStringLiteral("widget_table"));
        ASSERT_NE(rows, nullptr);
        auto* list = rows->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->rowCount(), 0);
        const int last = list->rowCount() - 1;
        list->setCurrentCell(last, 1);
        // As the single click's timer ends it.
        hub->editWidget()->commonDlgAttrWidget()->slotHandleSingleClicked();
        QApplication::processEvents();
        auto* options = hub->findChild<QToolButton*>(QStringLiteral("pBtn_videoOption"));
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(options->isVisible());
        options->click();
    }

    // The current act's page with timed play chosen, then its Edit Task.
    void openActTimes()
    {
        controlEditWidget* editor = hub->editWidget();
        editor->slotChangeFragmentAttributes(&editor->currentAct()->data());
        QApplication::processEvents();
        auto* timed = hub->findChild<QRadioButton*>(QStringLiteral("pBtn_timing"));
        ASSERT_NE(timed, nullptr);
        timed->click();
        auto* edit = hub->findChild<QPushButton*>(QStringLiteral("pBtn_editTask"));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        edit->click();
    }

    // A dialog of the table editor, opened by its button with the first cell chosen.
    void openFromTableEditor(const char* button)
    {
        lookWithin<TableEdit, QDialog>([button](TableEdit* editor) {
            auto* cells = editor->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            ASSERT_NE(cells, nullptr);
            if (cells->rowCount() > 0 && cells->columnCount() > 0)
                cells->setCurrentCell(0, 0);
            auto* open = editor->findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(open, nullptr);
            open->click();
        });
        hub->insertTable();
    }

    // A camera chosen into the window, then the refusal of a second one.
    void refuseSecondCamera()
    {
        offerCameras();
        answerNextModal<QDialog>([](QDialog* choice) { choice->accept(); });
        hub->insertCamera();
        answerNextModal<QDialog>([this](QDialog* refusal) {
            nestedFound_ += window_fit::problemsOf(refusal, window_fit::Look::Whole);
            window_fit::closeWindow(refusal);
        });
        hub->insertCamera();
    }

    // The multi-line text editor, as the menu's Add Multiple Line Text opens it.
    void openMultiLineTextEditor()
    {
        hub->insertMultipleLineText();
        const StyledTextBox* box = hub->editWidget()->commonDlgAttrWidget()->richTextBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->editorWindow(), nullptr);
        EXPECT_TRUE(box->editorWindow()->isVisible());
    }

    // The table editor's database import: the source chosen by its radio button, each
    // of passing filled and accepted in turn, and the dialog after them looked at.
    void openFromDatabaseImport(const char* radio, const QVector<std::function<void(QWidget*)>>& passing = {})
    {
        databaseOfScores();
        hub->editWidget()->setDialogs(dialogs);
        answerNextModal<TableEdit>([this, radio, passing](TableEdit* editor) {
            bool seen = false;
            QVector<std::function<void(QWidget*)>> answers{[radio](QWidget* sources) {
                auto* choice = sources->findChild<QRadioButton*>(QLatin1String(radio));
                ASSERT_NE(choice, nullptr);
                choice->setChecked(true);
            }};
            answers += passing;
            answerInTurn(answers, &seen);
            auto* load = editor->findChild<QPushButton*>(QStringLiteral("btnLoadAccess"));
            ASSERT_NE(load, nullptr);
            load->click();
            if (!seen) {
                delete pendingAnswer_;
                nestedFound_ += QStringLiteral("nothing opened by the database import (%1)\n").arg(radio);
            }
            window_fit::closeWindow(editor);
        });
        hub->insertTable();
    }

    // Each of fills, then OK, for the modal dialogs as they come; the one after them is
    // looked at and closed.
    void answerInTurn(QVector<std::function<void(QWidget*)>> fills, bool* seen)
    {
        pendingAnswer_ = answerNextDialog([this, fills, seen](QWidget* dialog) mutable {
            if (fills.isEmpty()) {
                *seen = true;
                nestedFound_ += window_fit::problemsOf(dialog, window_fit::Look::Whole);
                window_fit::closeWindow(dialog);
                return;
            }
            fills.takeFirst()(dialog);
            answerInTurn(fills, seen);
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"));
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
    }

    // An SQLite database with one table behind SQLite's ODBC driver, made once for
    // the process (whose driver manager reads its setup once); its path.
    static QString databaseOfScores()
    {
        static QTemporaryDir folder;
        static const QString database = [] {
            const QString made = sqlite_odbc::setUp(folder.path());
            sqlite_odbc::fill(made, {"create table scores (name text, points real)"});
            return made;
        }();
        return database;
    }

    // The SQL Server login, filled to reach the test's database.
    static void logIn(QWidget* login)
    {
        for (const auto& [name, text] : {std::pair<const char*, QString>{"editIp", QStringLiteral("localhost")},
                                         {"editServer", databaseOfScores()}}) {
            auto* entry = login->findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(entry, nullptr);
            entry->setText(text);
        }
    }

    // The table chooser, for an Access file (with the hint on its permissions) or an SQL Server.
    void openTableChoice(bool access)
    {
        if (!sqlite_odbc::driverInstalled())
            return;
        if (access) {
            dialogs.fileAnswers.enqueue(media_.filePath(QStringLiteral("scores.accdb")));
            openFromDatabaseImport("radioAccess");
        } else {
            openFromDatabaseImport("radioSql", {logIn});
        }
    }

    // A backup into a folder as the menu's Backup Current Project makes it; its
    // progress window, kept open when the job is done so that it can be looked at.
    void openBackupProgress()
    {
        answerNextModal<QDialog>([this](QDialog* folder) {
            auto* path = folder->findChild<QLineEdit*>(QStringLiteral("lineEdit_backupPath"));
            ASSERT_NE(path, nullptr);
            path->setText(media_.path());
            auto* ok = folder->findChild<QPushButton*>(QStringLiteral("pBtn_ok"));
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
        hub->slotBackupProject();
        PlayerBkPro* worker = hub->backupWorker();
        ASSERT_NE(worker, nullptr);
        // What the job reports reaches the window only in the event loop, after this.
        QObject::disconnect(worker, &PlayerBkPro::signalUiHide, worker->dialog(), nullptr);
        ASSERT_TRUE(worker->waitForJob(hangDeadlineMs()));
        QApplication::processEvents();
        if (!worker->dialog()->isVisible())
            nestedFound_ += QStringLiteral("no backup progress shown\n");
        nestedFound_ += window_fit::problemsOf(worker->dialog(), window_fit::Look::Whole);
        window_fit::closeWindow(worker->dialog());
    }

    QTemporaryDir media_;
    ManualClock clock;
    MessageEngine engine{clock};
    ActContent* window_ = nullptr;
    SingleLineTxtData singleLine;
    SingleLineTxtData colourful;
    ClockData clockRecord;
    TimingData timing;
    WeatherData weather;
    ImageData picture;
    ImageData multiLineText;
    GifData gif;
    TableData document;
    TableData presentation;
    TableData table;
    FlashData flash;
    MediaData video;
    MediaData camera;
    WebData webPage;
    WinPrintData capture;
    QWidget output;
    ConfiguredRectangles rectangles;
    // What the dialogs opened from within modal ones showed wrong.
    QString nestedFound_;
    // The answer waiting for the next dialog of a database import.
    QPointer<QTimer> pendingAnswer_;
};

// Fitted to their entries in either language, list boxes stay at least as wide as
// their forms made them.
TEST_F(WindowFitTest, ListBoxesKeepTheWidthTheirFormsGiveThemInEachLanguage)
{
    const struct {
        const char* name;
        int designed;
    } boxes[] = {
        {"comboBox_itemRotate", 90}, {"comboBox_approach", 100}, {"comboBox_exit", 100}, {"comboBox_fontEffect", 60}};
    for (const char* language : {"Chinese(Simplified)", "English"}) {
        SCOPED_TRACE(language);
        chooseLanguage(language);
        QMap<QString, int> minimums;
        const auto note = [&minimums](QWidget* window) {
            for (QComboBox* box : window->findChildren<QComboBox*>())
                minimums.insert(box->objectName(), box->minimumWidth());
        };
        // The video's insertion makes the program and window the page is shown in.
        answerNextModal<VideoOptionDialog>([&note](VideoOptionDialog* options) {
            note(options);
            window_fit::closeWindow(options);
        });
        openVideoOptions();
        showPage(singleLine);
        note(hub->editWidget()->commonDlgAttrWidget());
        for (const auto& box : boxes) {
            ASSERT_TRUE(minimums.contains(QLatin1String(box.name))) << box.name;
            EXPECT_GE(minimums.value(QLatin1String(box.name)), box.designed) << box.name;
        }
    }
}

TEST_F(WindowFitTest, TheWindowsShowTheirTextsWholeWithinTheDesktopInEachLanguage)
{
    struct Opening {
        const char* name;
        bool modal;
        std::function<void(topMainWidget&)> open;
    };
    const Opening openings[] = {
        {"main window", false, [](topMainWidget&) {}},
        {"Soft Settings", false, [](topMainWidget& hub) { hub.openSoftSettingPanel(); }},
        {"Timed commands", false, [this](topMainWidget&) { openTimedCommands(); }},
        {"Timed command editor", true,
         [this](topMainWidget& hub) {
             openTimedCommands();
             hub.timingCommandWidget()->slotNewCmdTask();
         }},
        {"Hot-key pop-up", false, [](topMainWidget& hub) { hub.slotShowHotkeysAwoke(); }},
        {"Insert File", true, [](topMainWidget& hub) { hub.slotInsertGlobalFile(); }},
        {"Recording", false, [](topMainWidget& hub) { hub.slotOpenRecordSetting(); }},
        {"Sub-screen management", false, [](topMainWidget& hub) { hub.slotOpenSubScreenSetting(); }},
        {"table editor", true, [](topMainWidget& hub) { hub.insertTable(); }},
        {"Notice", false, [](topMainWidget& hub) { hub.slotNewNoticeDlg(); }},
        {"Play Log", false, [](topMainWidget& hub) { hub.slotOpenPlayLogWidget(); }},
        {"Score board", false, [](topMainWidget& hub) { hub.CreateSportScore(); }},
        {"Display refresh", true, [](topMainWidget& hub) { hub.slotOpenDisplayRefreshSetting(); }},
        {"Background picture", false, [](topMainWidget& hub) { hub.changeScreenBackPixmap(); }},
        {"Backup folder", true, [](topMainWidget& hub) { hub.slotBackupProject(); }},
        {"Export to USB", true, [](topMainWidget& hub) { hub.slotExportProjectToUSB(); }},
        {"PowerPoint", false, [](topMainWidget& hub) { hub.insertTempPPt(); }},
        {"Simple animation", false,
         [](topMainWidget& hub) { hub.editWidget()->commonDlgAttrWidget()->slotNewSimpleAnimation(); }},
        {"System animation", false,
         [](topMainWidget& hub) { hub.editWidget()->commonDlgAttrWidget()->slotNewAnimationFromSystem(); }},
        {"single-line text page", false, [this](topMainWidget&) { showPage(singleLine); }},
        {"coloured text page", false, [this](topMainWidget&) { showPage(colourful); }},
        {"clock page", false, [this](topMainWidget&) { showPage(clockRecord); }},
        {"timing page", false, [this](topMainWidget&) { showPage(timing); }},
        {"weather page", false, [this](topMainWidget&) { showPage(weather); }},
        {"picture page", false, [this](topMainWidget&) { showPage(picture); }},
        {"multi-line text page", false, [this](topMainWidget&) { showPage(multiLineText); }},
        {"GIF page", false, [this](topMainWidget&) { showPage(gif); }},
        {"document page", false, [this](topMainWidget&) { showPage(document); }},
        {"presentation page", false, [this](topMainWidget&) { showPage(presentation); }},
        {"table page", false, [this](topMainWidget&) { showPage(table); }},
        {"Flash page", false, [this](topMainWidget&) { showPage(flash); }},
        {"video page", false, [this](topMainWidget&) { showPage(video); }},
        {"camera page", false, [this](topMainWidget&) { showPage(camera); }},
        {"web page page", false, [this](topMainWidget&) { showPage(webPage); }},
        {"desktop capture page", false, [this](topMainWidget&) { showPage(capture); }},
        // The multi-screen and hardware settings and the dialogs the editors open.
        {"Multi-screen sync", false, [](topMainWidget& hub) { hub.settingMutilLEDAction(); }},
        {"Brightness curve", false, [this](topMainWidget&) { openBrightnessCurve(); }},
        {"Camera choice", true,
         [this](topMainWidget& hub) {
             offerCameras();
             hub.insertCamera();
         }},
        {"Video options", true, [this](topMainWidget&) { openVideoOptions(); }},
        {"Act play times", true, [this](topMainWidget&) { openActTimes(); }},
        {"Text editor", true, [](topMainWidget& hub) { hub.insertSimpleText(); }},
        {"Table: insert", false, [this](topMainWidget&) { openFromTableEditor("btnTabInsert"); }},
        {"Table: delete", false, [this](topMainWidget&) { openFromTableEditor("btnTabDelete"); }},
        {"Table: database source", false, [this](topMainWidget&) { openFromTableEditor("btnLoadAccess"); }},
        {"Second camera refused", false, [this](topMainWidget&) { refuseSecondCamera(); }},
        {"Hardware settings", true,
         [](topMainWidget& hub) {
             hub.setScreenSettingDialogFactory([&hub] { return new HardwareSetting(hub.screenHost()); });
             hub.slotScreenSetting();
         }},
        // The multi-line text editor, the table editor's database import and the backup's progress.
        {"Multi-line text editor", false, [this](topMainWidget&) { openMultiLineTextEditor(); }},
        {"Table: SQL Server login", false, [this](topMainWidget&) { openFromDatabaseImport("radioSql"); }},
        {"Table: ODBC sources", false, [this](topMainWidget&) { openFromDatabaseImport("radioODBC"); }},
        {"Table: Access table choice", false, [this](topMainWidget&) { openTableChoice(true); }},
        {"Table: SQL Server table choice", false, [this](topMainWidget&) { openTableChoice(false); }},
        {"Backup progress", false, [this](topMainWidget&) { openBackupProgress(); }},
    };
    for (const char* language : {"Chinese(Simplified)", "English"}) {
        chooseLanguage(language);
        for (const Opening& opening : openings) {
            const QString found = problemsOfOpening([&] { opening.open(*hub); }, opening.modal);
            EXPECT_EQ(found.toStdString(), "") << language << ", " << opening.name;
        }
    }
    // The window made on the way names its level in the language chosen after it.
    auto* levels = hub->findChild<QComboBox*>(QStringLiteral("comboBox_level"));
    ASSERT_NE(levels, nullptr);
    ASSERT_GT(levels->count(), 0);
    EXPECT_NE(levels->findText(QStringLiteral("1: top level")), -1);
    // Windows open while the language changes say everything in the one chosen,
    // their status lines and lists too, either way; so does the screens' output window
    // in its title.
    const struct {
        const char* from;
        const char* to;
        std::function<bool(const QString&)> wrong;
    } switches[] = {{"Chinese(Simplified)", "English", hasChinese},
                    {"English", "Chinese(Simplified)", looksLikeEnglishCaption}};
    FixedDisplayList displays{QRect(0, 0, 1920, 1080)};
    GlobalPlayerWidget screens(hub->screenHost(), displays);
    for (const auto& change : switches) {
        SCOPED_TRACE(change.to);
        chooseLanguage(change.from);
        const QSet<QWidget*> before = window_fit::shownWindows();
        hub->CreateSportScore();
        hub->slotOpenPlayLogWidget();
        hub->settingMutilLEDAction();
        QApplication::processEvents();
        chooseLanguage(change.to);
        for (QWidget* window : window_fit::shownWindows() - before) {
            EXPECT_EQ(shownTextsWhere(window, change.wrong).toStdString(), "") << window->objectName().toStdString();
            // Those of a fixed size take the size the new language's texts need.
            EXPECT_EQ(window_fit::problemsOf(window).toStdString(), "") << window->objectName().toStdString();
            window_fit::closeWindow(window);
        }
        EXPECT_EQ(window_fit::namelessTitle(&screens).toStdString(), "");
        EXPECT_FALSE(change.wrong(screens.windowTitle())) << screens.windowTitle().toStdString();
        // The windows kept from an earlier opening are titled in it too.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<InsertFileDialog*>(window) || qobject_cast<DisplayRefreshSetting*>(window)
                || qobject_cast<SubScreenManagement*>(window)) {
                EXPECT_FALSE(change.wrong(window->windowTitle())) << window->windowTitle().toStdString();
            }
        }
    }
}

} // namespace
