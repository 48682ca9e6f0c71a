#pragma once

#include "ControlConnections.h"
#include "NoticeChoices.h"
#include "QtDialogs.h"

#include <QPoint>
#include <QRgb>
#include <QStringList>
#include <QVector>
#include <QWidget>

class FontStyleStrip;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QToolButton;
class lineEditControl;
struct NotifyData;

// The "Notice Setting" window: where the notice, one line of moving or standing
// text over whatever the screens play, lies on the screen, where its text comes
// from (typed, or a .txt file) and how it looks. It edits the notice's one record
// in place through a pointer: every change is written into the record at once, but
// the screens change only at "Play" (signalDataChanged); the position buttons
// move the notice window at once (positionChanged). GUI thread only; the notice
// copies the record when the main window shows it.
class NoticeSettingWidget : public QWidget {
    Q_OBJECT
public:
    // The renderer answers which colour-word effects it can draw; the player's own
    // renderer library unless a test gives another.
    NoticeSettingWidget(QWidget* parent, int screenWidth, int screenHeight,
                        const PixelForgeLibrary::Exports& renderer = {&PixelForgeLibrary::create,
                                                                      &PixelForgeLibrary::destroy});

    // The file and colour choosers; the Qt dialogs unless a test puts its own in.
    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }

    // The limits of x + width and y + height; the fields follow at the next setNotifyData.
    void setScreenSize(int width, int height);
    // Keeps the record (not owned) and shows it; null shows nothing and later edits write nothing.
    void setNotifyData(NotifyData* data);
    // The screens' numbers as decimal text.
    void setScreenList(const QStringList& screenNumbers);
    // -1 for all screens, else the chosen screen's number; 0 with no screens.
    int currentScreenIndex() const;

    // The text refresh: the record's shown text from the file or from what was typed.
    void updateNoticeText();

signals:
    void positionChanged(NotifyData* data);
    void signalStopNotice();
    void signalDataChanged(NotifyData* data);

public slots:
    void slotTextFontChanged();
    void slotWordHeadTailChanged(int state);
    void slotComboBoxChanged(int index);
    void slotSpinBoxChanged(int value);
    void slotTextColorChange(QPoint pos);
    void slotFontColorChanged();
    void slotNoticeContentChanged();
    void slotInputContentChanged();
    void slotEditFileContent();
    void slotFilePathChanged();
    void slotNoticePosChanged();
    void slotPlayNotify();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Form (NoticeSettingWidgetForm.cpp).
    void buildForm();
    QWidget* buildPlaySetting();
    QWidget* buildTextSetting();
    QWidget* buildTextSource(QWidget* parent);
    QWidget* buildStyleGrid(QWidget* parent);
    void retranslate();
    void setUp(const PixelForgeLibrary::Exports& renderer);
    void fillChoices(QComboBox* box, const NoticeChoices& choices);
    // The choices' names in the chosen language.
    void nameChoices(QComboBox* box, const NoticeChoices& choices);

    void connectSignals();
    void disconnectSignals();
    void loadGeometry();
    void loadStyle();
    void loadEffects();
    void selectValue(QComboBox* box, int value);
    // Selects value, or the first entry (and 0 in field) when no entry holds it.
    void selectOrReset(QComboBox* box, const NoticeChoices& choices, int& field);
    void applyGeometryValue(QSpinBox* box, int value);
    void applyTextEffect(int textEffect);
    void showFontColour(QRgb colour);
    // The colour fields for shade, and the record's colour list cut or grown to match.
    void followShade(int shade);

    // Text source (NoticeSettingWidgetText.cpp).
    void loadTextSource();
    void setFileMode(bool fileMode);
    QString typedText() const;

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    NotifyData* m_notifyData = nullptr;
    int m_screenWidth;
    int m_screenHeight;
    QVector<lineEditControl*> m_colorEdits;
    NoticeChoices m_colorWords;
    QString m_lastDir;
    ControlConnections connections_;

    QSpinBox* spinBox_left = nullptr;
    QSpinBox* spinBox_width = nullptr;
    QSpinBox* spinBox_top = nullptr;
    QSpinBox* spinBox_height = nullptr;
    QToolButton* pBtn_up = nullptr;
    QToolButton* pBtn_left = nullptr;
    QToolButton* pBtn_down = nullptr;
    QToolButton* pBtn_right = nullptr;
    QComboBox* comboBox_ledScreen = nullptr;
    QPushButton* pBtn_playNotice = nullptr;
    QPushButton* pBtn_stopNotice = nullptr;
    QRadioButton* pBtn_FromFile = nullptr;
    QLineEdit* edit_filePath = nullptr;
    QToolButton* pBtn_openFile = nullptr;
    QToolButton* pBtn_editFile = nullptr;
    QRadioButton* pBtn_FromInput = nullptr;
    QTextEdit* textEdit = nullptr;
    QFontComboBox* comboBox_font = nullptr;
    QComboBox* comboBox_fontsize = nullptr;
    FontStyleStrip* widget_font = nullptr;
    QCheckBox* checkBox_HeadTail = nullptr;
    QSpinBox* spinBox_wordspace = nullptr;
    QSpinBox* spinBox_wordTopSpace = nullptr;
    QSpinBox* spinBox_wordSpeed = nullptr;
    QSpinBox* spinBox_wordTimes = nullptr;
    QComboBox* comboBox_fontEffect = nullptr;
    QComboBox* comboBox_shade = nullptr;
    QWidget* widget_color = nullptr;
    QComboBox* comboBox_txtRotate = nullptr;
    QComboBox* comboBox_textEffect = nullptr;
    QWidget* txtRemainTime = nullptr;
    QSpinBox* spinBox_textRemainTime = nullptr;
    QLabel* label_color_word = nullptr;
    QComboBox* comboBox_colorWord = nullptr;
    QGroupBox* groupBox_Area = nullptr;
    QGroupBox* groupBox_2 = nullptr;
};
