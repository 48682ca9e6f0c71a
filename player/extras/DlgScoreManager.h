#pragma once

#include "ScoreBoardData.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class IScoreBoardHost;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QValidator;

namespace dialogs {
class IDialogs;
}

// The operator's console of the sports score board: the game clock, the background,
// the symbol between the scores, and for the master and the visiting team fonts,
// colours, texts, scores and back images, the screen choice, Play and Stop. Every
// edit is written into the dialog's record at once and the board is refreshed, so a
// board on the screens follows each keystroke. Closing hides the dialog (the main
// window keeps it) and takes the board off the screens.
class DlgScoreManager : public QDialog {
    Q_OBJECT
public:
    DlgScoreManager(IScoreBoardHost& host, dialogs::IDialogs& dialogs, QWidget* parent = nullptr);
    ~DlgScoreManager() override;

    // Refills the screen list; the screen shown stays while the list holds it, and
    // screenNumber keeps its value.
    void setScreenNames(const QStringList& names);

    const ScoreBoardData& record() const { return data; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slotCountDown(int state);
    void slotYardInterchange(int state);
    void slotVistingSymmetry(int state);
    void slotBackColorEdit();
    void slotPlayAll();
    void slotPlayStop();
    void slotPlayTime(int state);
    void slotPlayScores(int state);
    void slotScreenNumChange(int index);
    void slotMasterPitch1Change(const QString& text);
    void slotMasterPitch2Change(const QString& text);
    void slotMasterStartXChange(const QString& text);
    void slotMasterStartYChange(const QString& text);
    void slotMasterWidthChange(const QString& text);
    void slotMasterHeightChange(const QString& text);
    void slotVistingStartXChange(const QString& text);
    void slotVistingStartYChange(const QString& text);
    void slotVistingWidthChange(const QString& text);
    void slotVistingHeightChange(const QString& text);

private:
    // One team's fields in the record, its widgets and its score steps. The master
    // and the visiting team are built, connected and worked by the same code.
    struct Team {
        QString ScoreBoardData::*font;
        int ScoreBoardData::*size;
        bool ScoreBoardData::*bold;
        bool ScoreBoardData::*italic;
        bool ScoreBoardData::*underline;
        QString ScoreBoardData::*color;
        QString ScoreBoardData::*text1;
        QString ScoreBoardData::*text2;
        int ScoreBoardData::*pitch1;
        int ScoreBoardData::*pitch2;
        int ScoreBoardData::*score;
        QString ScoreBoardData::*backImage;
        int ScoreBoardData::*x;
        int ScoreBoardData::*y;
        int ScoreBoardData::*width;
        int ScoreBoardData::*height;

        QGroupBox* group = nullptr;
        QFontComboBox* fontCombo = nullptr;
        QComboBox* sizeCombo = nullptr;
        QPushButton* boldButton = nullptr;
        QPushButton* italicButton = nullptr;
        QPushButton* underlineButton = nullptr;
        QPushButton* colorButton = nullptr;
        QLineEdit* text1Edit = nullptr;
        QLineEdit* text2Edit = nullptr;
        QLineEdit* pitch1Edit = nullptr;
        QLineEdit* pitch2Edit = nullptr;
        QPushButton* addButtons[3] = {};
        QLineEdit* addStepEdit = nullptr;
        QPushButton* addButton = nullptr;
        QLineEdit* valueEdit = nullptr;
        QPushButton* reduceButtons[3] = {};
        QLineEdit* reduceStepEdit = nullptr;
        QPushButton* reduceButton = nullptr;
        QLineEdit* backImageEdit = nullptr;
        QPushButton* backImageButton = nullptr;
        QLineEdit* startXEdit = nullptr;
        QLineEdit* startYEdit = nullptr;
        QLineEdit* widthEdit = nullptr;
        QLineEdit* heightEdit = nullptr;

        int addStep = 4;
        int reduceStep = 4;
    };

    void buildForm();
    QGroupBox* buildTimeGroup();
    QBoxLayout* buildBoardControls();
    void buildTeamGroup(Team& team, const QString& stem, bool master);
    // The window's texts in the chosen language.
    void retranslate();
    void fitToTexts();
    void placeTeams(bool swapped);
    QLineEdit* numberEdit(const QString& name, const QString& text, int maxLength = 3);
    QPushButton* styleButton(const QString& name, const QString& icon);
    QComboBox* sizeCombo(const QString& name);
    void paintBackButton(const QColor& colour);
    void copyWidgetsIntoRecord();
    void copyTeamIntoRecord(const Team& team);
    void connectSignals();
    void connectTeam(Team& team);

    // Store, then refresh the board.
    void storeText(QString ScoreBoardData::*field, const QString& text);
    void storeNumber(int ScoreBoardData::*field, const QString& text);
    void storeFlag(bool ScoreBoardData::*field, bool on);
    void chooseColour(QString ScoreBoardData::*field, const QColor& initial);
    void chooseBackImage(Team& team);
    void changeScore(Team& team, int delta);
    void stepScore(Team& team, bool up);
    void followMaster(int ScoreBoardData::*visitingField, QLineEdit* visitingEdit, int value);
    void refresh();
    QSize boardSize() const;

    IScoreBoardHost& host_;
    dialogs::IDialogs& dialogs_;
    ScoreBoardData data;
    Team master_;
    Team visiting_;
    QValidator* numbers_ = nullptr;
    QGridLayout* board_ = nullptr;
    QGroupBox* timeGroup_ = nullptr;

    QTimeEdit* timeEditToyal = nullptr;
    QTimeEdit* timeEdit = nullptr;
    QCheckBox* checkCount = nullptr;
    QFontComboBox* fontComboTime = nullptr;
    QComboBox* comboTimeSize = nullptr;
    QPushButton* btnTimeBold = nullptr;
    QPushButton* btnTimeItalic = nullptr;
    QPushButton* btnTimeUnderline = nullptr;
    QPushButton* btnTimeColor = nullptr;
    QLineEdit* editTimeStartX = nullptr;
    QLineEdit* editTimeStartY = nullptr;
    QPushButton* btnTimeRerst = nullptr;
    QPushButton* btnTimeStart = nullptr;
    QPushButton* btnTimeStop = nullptr;
    QCheckBox* checkInterchangeYard = nullptr;
    QComboBox* comboScreen = nullptr;
    QPushButton* btnBackColor = nullptr;
    QCheckBox* checkBackTran = nullptr;
    QPushButton* btnPlayAll = nullptr;
    QPushButton* btnStop = nullptr;
    QCheckBox* checkBoxTime = nullptr;
    QCheckBox* checkBoxScore = nullptr;
    QLineEdit* editSymbol = nullptr;
    QLineEdit* editSymbolStartX = nullptr;
    QLineEdit* editSymbolStartY = nullptr;
    QPushButton* btnSymbolDisplay = nullptr;
    QCheckBox* checkSymmetry = nullptr;
};
