#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>

#include <initializer_list>

// A row of a table clicked as the windowing system reports it to the view: a double
// click comes as press, release, press, double click, release.
class RowMouse {
public:
    RowMouse(QTableWidget& table, int row) : table_(table), at_(table.visualItemRect(table.item(row, 1)).center()) {}

    void click() { send({QEvent::MouseButtonPress, QEvent::MouseButtonRelease}); }
    void doubleClick()
    {
        send({QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    }

private:
    void send(std::initializer_list<QEvent::Type> events)
    {
        QWidget* viewport = table_.viewport();
        for (QEvent::Type type : events) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at_, viewport->mapToGlobal(at_), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
    }

    QTableWidget& table_;
    QPoint at_;
};
