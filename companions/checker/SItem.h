#pragma once

#include <QWidget>

// A row record of AbstractListView. A QWidget only so rows can be told apart
// from other objects; it is never shown.
class SItem : public QWidget {
public:
    explicit SItem(bool selected, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_selected(selected)
    {
    }

    void setSelected(bool selected) { m_selected = selected; }

    bool m_selected;
};
