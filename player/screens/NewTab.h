#pragma once

#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

// One screen's panel in the multi-screen dialog: StartX, StartY, Width and
// Height, digits only. Every keystroke reports the whole rectangle (area mode)
// or the position (position mode, where Width and Height are read-only).
class NewTab : public QWidget {
    Q_OBJECT
public:
    NewTab(QWidget* parent, bool areaMode);

    // Fills the four fields without reporting anything.
    void setArea(const QRect& rect);
    void setScreenId(const QString& id) { screenId_ = id; }
    QString screenId() const { return screenId_; }

    QLineEdit* xField() const { return x_; }
    QLineEdit* yField() const { return y_; }
    QLineEdit* widthField() const { return width_; }
    QLineEdit* heightField() const { return height_; }

signals:
    void sendRect(const QString& screenId, const QRect& rect);
    void sendPos(const QPoint& position);

public slots:
    void slotSettingAreaX(const QString& xstr);
    void slotSettingAreaY(const QString& ystr);
    void slotSettingAreaW(const QString& wstr);
    void slotSettingAreaH(const QString& hstr);
    void slotSettingScreenX(const QString& xstr);
    void slotSettingScreenY(const QString& ystr);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* addField(QGridLayout* grid, const char* label, int row, int column);
    void setTexts();
    void reportArea();

    QString screenId_;
    bool areaMode_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    // Each label with its untranslated text.
    QVector<QPair<QLabel*, const char*>> labels_;
};
