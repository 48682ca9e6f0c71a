#pragma once

#include "QtDialogs.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class QPushButton;

// Picture and video files that the operator plays over whatever the screens show,
// without touching the program. The dialog only holds the choice: a target screen
// (or all screens) and a list of files; the main window reads them when the
// dialog's signals tell it to insert, stop or play one file at once.
class InsertFileDialog : public QDialog {
    Q_OBJECT
public:
    explicit InsertFileDialog(QWidget* parent = nullptr);

    // The file choosers; the Qt dialogs unless a test puts its own in.
    void setDialogs(dialogs::IDialogs& dialogs) { dialogs_ = &dialogs; }

    // Refills the screen choice from the screens' numbers and empties the file list.
    void setScreenList(const QStringList& screenNumbers);
    // -1 for all screens or for an empty choice, else the chosen screen's number.
    int currentScreenIndex() const;
    // The listed files from top to bottom, in native separators.
    QStringList fileList() const;

    QComboBox* screenBox() const { return comboBox_screen; }
    QTableWidget* table() const { return tableWidget; }
    QToolButton* addImageButton() const { return pBtn_addImage; }
    QToolButton* addVideoButton() const { return pBtn_addVideo; }
    QToolButton* deleteButton() const { return pBtn_deleteItem; }
    QPushButton* insertButton() const { return pBtn_insert; }
    QPushButton* stopButton() const { return pBtn_stop; }

signals:
    void signalInsertPlayFile();
    void signalStopPlayFile();
    void signalInsertSingleFile(QString path);

public slots:
    void slotSelectFile();
    void slotDeleteSelectFile();
    void slotTableItemClicked(QTableWidgetItem* item);

protected:
    void changeEvent(QEvent* event) override;

private:
    enum Column { ColIcon, ColPath };

    void buildForm();
    // The title, captions and tool tips in the language chosen.
    void retranslate();
    void setUpTable();
    QToolButton* makeToolButton(const char* name, const char* icon);
    void appendFile(const QString& path, const QString& icon);

    dialogs::QtDialogs qtDialogs_;
    dialogs::IDialogs* dialogs_ = &qtDialogs_;
    QLabel* label_screen = nullptr;
    QComboBox* comboBox_screen = nullptr;
    QGroupBox* groupBox = nullptr;
    QToolButton* pBtn_addImage = nullptr;
    QToolButton* pBtn_addVideo = nullptr;
    QToolButton* pBtn_deleteItem = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* pBtn_insert = nullptr;
    QPushButton* pBtn_stop = nullptr;
};
