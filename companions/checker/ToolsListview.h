#pragma once

#include "AbstractListView.h"

#include <QFont>
#include <QPixmap>

// The checker's list: each ItemEntry row shows its title, its value (shortened in
// the middle when too wide), a status icon by state and, where the row has an
// action, the picture of its button, whose area the row keeps for hit tests.
class ToolsListview : public AbstractListView {
    Q_OBJECT
public:
    explicit ToolsListview(QWidget* parent = nullptr);

    // The action pictures in English (0) or Chinese (1, 2); other numbers change nothing.
    void loadButtonPictures(int language);
    int pictureLanguage() const { return pictureLanguage_; }

    // value as the row shows it: cut in the middle when wider than the value column.
    static QString shownValue(const QString& value);

protected:
    void paintItem(QPainter* painter, SItem* item, const QRect& rect, bool pressed) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* actionPicture(int kind, int state) const;

    QFont valueFont_;
    QPixmap errorIcon_;
    QPixmap correctIcon_;
    QPixmap warningIcon_;
    QPixmap rowLine_;
    QPixmap columnLine_;
    QPixmap installDevicePicture_;
    QPixmap closeFirewallPicture_;
    QPixmap installPicture_;
    QPixmap enablePicture_;
    QPixmap disablePicture_; // loaded with the set; no row action is a disable
    int pictureLanguage_ = 0;
};
