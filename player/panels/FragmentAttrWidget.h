#pragma once

#include <QWidget>

class Act;
class QGroupBox;
class QLineEdit;
class QTableWidget;
struct FragmentData;

// The program attribute panel: shows and edits the program chosen in the program
// tree. Edits are written straight into the program's record.
//
// So far it carries what the program tree pane uses of it: loading a program,
// forgetting it, the name edit with its switchable connection, the music table's
// clearing and the enabling of the play-option group.
class FragmentAttrWidget : public QWidget {
    Q_OBJECT
public:
    explicit FragmentAttrWidget(QWidget* parent = nullptr);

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

public slots:
    void slotFragmentNameChanged(const QString& text);

signals:
    void signalRefreshTree();
    void changeSaveFlag();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void setTexts();

    FragmentData* fragment_ = nullptr;
    QGroupBox* groupBox_program = nullptr;
    QLineEdit* pLineEdit_programName = nullptr;
    QTableWidget* tableWidget_music = nullptr;
    QGroupBox* groupBox_option = nullptr;
};
