#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTextEdit;

// The modal dialog in which the text of a text material or a notice is typed. On OK
// the text is broken into lines that fit the target window's width, measured at 5
// points, and handed back through text() with a line feed after every line; Cancel
// and closing the window hand back nothing (Rejected, empty field). Callers make
// one per edit: setWindowSize, setTitle, setTextList, exec, text.
class RichTextEditor : public QDialog {
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // The size of the window that will show the text; only the width is used.
    void setWindowSize(int width, int height);
    // Shows the strings, joined without separator, and the dialog.
    void setTextList(const QStringList& texts);
    QString text() const;

    void setVisible(bool visible) override;

public slots:
    void slotOkBtnClicked();
    void slotCancelBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void breakIntoLines(QString text);
    QString joinLines() const;
    void setButtonTexts();

    QTextEdit* textEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    int windowWidth_ = 128;
    int windowHeight_ = 128;
    QStringList lines_;
};
