#pragma once

#include "AbstractListView.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>

// The checker's list: each ItemEntry row shows its title and its value, each in
// its column (on two lines where one is too narrow), a status icon by state and,
// where the row has an action, the picture of its button, whose area the row keeps
// for hit tests.
class ToolsListview : public AbstractListView {
    Q_OBJECT
public:
    explicit ToolsListview(QWidget* parent = nullptr);

    // The action pictures in English (0) or Chinese (1, 2); other numbers change nothing.
    void loadButtonPictures(int language);
    int pictureLanguage() const { return pictureLanguage_; }

    // text as a column width wide shows it in font: one line when it fits, else
    // two, broken at a blank where one fits, between the parts of a value where
    // they are set apart by several; the second loses its end, marked with an
    // ellipsis, only when two lines cannot hold the text.
    static QStringList cellLines(const QString& text, const QFont& font, int width);

protected:
    void paintItem(QPainter* painter, SItem* item, const QRect& rect, bool pressed) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* actionPicture(int kind, int state) const;
    // text in the column from left to right of row, in the painter's font: one line
    // on the row's text baseline, two lines centred in the row.
    static void drawCell(QPainter* painter, const QString& text, int left, int right, const QRect& row);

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
