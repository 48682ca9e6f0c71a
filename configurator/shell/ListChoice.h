#pragma once

#include "SettledGesture.h"

class QComboBox;

// A list's choice as the operator makes it, for lists that send what they show at
// once: each change of the current item is reported as settled, and goBack puts
// back the item the list showed before it. The item before is taken when a gesture
// starts (a press, a key, the wheel), so a choice the program made with the list's
// signals blocked is what the list goes back to.
class ListChoice : public SettledGesture {
    Q_OBJECT
public:
    // Watches list, whose child it becomes.
    explicit ListChoice(QComboBox* list);
    void goBack() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void indexChanged(int index);

    QComboBox* m_list;
    int m_shown;
    int m_before;
};
