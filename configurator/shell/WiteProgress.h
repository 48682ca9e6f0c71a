#pragma once

#include <QObject>

class QDialog;
class QLabel;
class QMovie;

// The modal wait indicator shown around device operations: an animated picture
// in a frameless dialog that stays on top. One for the whole program.
class WiteProgress : public QObject {
    Q_OBJECT
public:
    static WiteProgress* instance();
    static void destroyInstance();

    void show();
    void hide();

    QDialog* dialog() const { return m_dialog; }
    QMovie* movie() const { return m_movie; }

protected:
    // Sets the form's texts again when the language changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WiteProgress();
    ~WiteProgress() override;

    void retranslate();

    QDialog* m_dialog;
    QLabel* m_label;
    QMovie* m_movie;
    int m_timerId = 0;
};
