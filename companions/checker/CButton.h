#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>

// An image button that draws its own text: a background picture (another while
// pressed), an optional icon, and the text placed by a mode and shortened with
// "..." in its middle when the button is too narrow.
class CButton : public QAbstractButton {
    Q_OBJECT
public:
    // style 0: the dark control button, 1: the blue button, other: no pictures.
    explicit CButton(QWidget* parent = nullptr, int style = 0);

    // 0 left at 8, 1 centred, 2 right-aligned, 3 centred near the bottom, other left at 20.
    void setTextAlignment(int mode) { textAlignment_ = mode; }
    void setTextColor(const QColor& color) { textColor_ = color; }
    void setCheckedTextColor(const QColor& color) { checkedTextColor_ = color; }
    void setDisabledTextColor(const QColor& color) { disabledTextColor_ = color; }
    void setTextFont(const QFont& font) { textFont_ = font; }
    // The disabled colour, else the checked one while the checked flag is set, else the normal one.
    QColor textColor() const;
    // For a checkable button, sets the checked flag, and the button's checked state with it.
    virtual void setCheckedState(bool checked);
    bool checkedState() const { return checked_; }
    const QPixmap& normalPicture() const { return normalPicture_; }

    struct TextPlacement {
        QRect rect;
        QString text;
    };
    // Where and what paintText draws.
    TextPlacement textPlacement() const;

protected:
    virtual void paintText(QPainter* painter);
    void paintEvent(QPaintEvent* event) override;
    // A release inside a checkable button turns the checked flag over before the click.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap normalPicture_;
    QPixmap pressedPicture_;
    QFont textFont_;
    QColor textColor_;
    QColor checkedTextColor_;
    QColor disabledTextColor_;
    int textAlignment_ = 0;
    bool checked_ = false;
};
