#pragma once

#include "QtDialogs.h"
#include "records/timingtask_list.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class Act;
class BackgroundMusicPlayer;
class EditFragmentTimeDialog;
class lineEditControl;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTimeEdit;
class QToolButton;
class SelectComboBox;
struct FragmentData;

// The program attribute panel: shows and edits the program chosen in the program
// tree. Edits are written straight into the program's record; each edit that
// changes a stored value emits changeSaveFlag once.
class FragmentAttrWidget : public QWidget {
    Q_OBJECT
public:
    explicit FragmentAttrWidget(QWidget* parent = nullptr);
    ~FragmentAttrWidget() override;

    // Loads a program without treating its name as an edit; null changes nothing.
    void setFragment(Act* act);
    // Forgets the program; the widgets keep what they show.
    void clearFragment();
    // The loaded program's record; null when none is loaded.
    FragmentData* fragment() const { return fragment_; }
    // Removes every row of the music table, with its signals blocked.
    void clearMusicTable();
    void connectNameEdit(bool on);
    void setPlayOptionEnabled(bool enabled);
    // The player of the programs' background music; owned by the panel.
    BackgroundMusicPlayer* musicPlayer() const { return musicPlayer_.get(); }
    const QStringList& musicPaths() const { return musicPaths_; }
    // The choosers and questions go through these (tests answer them).
    void setDialogs(dialogs::IDialogs& dialogs);

signals:
    void signalChangeFragmentImagePath(QString path);
    void signalRefreshTree();
    void changeSaveFlag();

public slots:
    void slotBackColorChange(QPoint pos);
    void slotBackImageChange(bool none);
    void slotPlayOptionChange();
    void slotEditFragmentTime();
    void slotFragmentNameChanged(const QString& text);
    void durationValueChanged(const QTime& time);
    void RoundsValueChanged(int value);
    void slotMusicTableItemChanged();
    void slotAddMusicItem();
    void slotDeleteMusicItem();
    void slotUpMusicItem();
    void slotDownMusicItem();
    void refershMusicTableTree();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    QWidget* buildMusicRow();
    QGroupBox* buildPlayOption();
    void setTexts();
    void makeConnections();

    void loadMusicList(const std::vector<std::string>& stored);
    void appendMusicRow(const QString& path);
    // Moves the current music row one place up (-1) or down (+1) in table, list,
    // record and player; nothing at the table's edge.
    void moveCurrentMusic(int step);
    void showTaskList(const timingtask_list& list);
    void enableForProgram();
    void showPlayMode(int playMode);
    // Writes a stored value of the loaded program; marks the project changed when it differs.
    template <typename Field, typename Value>
    void store(Field& field, const Value& value);

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    EditFragmentTimeDialog* taskDialog_ = nullptr; // made on the first "Edit Task", a child of the panel
    FragmentData* fragment_ = nullptr;
    timingtask_list savedTasks_; // the list as it was when the task dialog opened
    QString lastMusicFolder_; // shared by every program; the music folder until the first choice
    QStringList musicPaths_;
    std::unique_ptr<BackgroundMusicPlayer> musicPlayer_;

    QGroupBox* groupBox_program = nullptr;
    QLabel* label_name = nullptr;
    QLineEdit* pLineEdit_programName = nullptr;
    QLabel* label_color = nullptr;
    lineEditControl* pLineEdit_backColor = nullptr;
    QLabel* label_image = nullptr;
    SelectComboBox* comboBox_image = nullptr;
    QLabel* label_5 = nullptr;
    QToolButton* pBtn_addMusic = nullptr;
    QToolButton* pBtn_deleteMusic = nullptr;
    QToolButton* pBtn_upItem = nullptr;
    QToolButton* pBtn_downItem = nullptr;
    QTableWidget* tableWidget_music = nullptr;
    QGroupBox* groupBox_option = nullptr;
    QRadioButton* pBtn_duration = nullptr;
    QRadioButton* pBtn_rounds = nullptr;
    QRadioButton* pBtn_timing = nullptr;
    QStackedWidget* optionWidget = nullptr;
    QRadioButton* radioBtn_waitEnd = nullptr;
    QRadioButton* radioBtn_duration = nullptr;
    QTimeEdit* timeEdit_duration = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* spinBox_rounds = nullptr;
    QLabel* label_4 = nullptr;
    QTableWidget* tableWidget_time = nullptr;
    QPushButton* pBtn_editTask = nullptr;
};
