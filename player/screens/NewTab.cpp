#include "NewTab.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// An empty field, or one that is no number, counts as 0.
int fieldNumber(const QString& text)
{
    return text.toInt();
}

int fieldNumber(const QLineEdit* field)
{
    return fieldNumber(field->text());
}

} // namespace

NewTab::NewTab(QWidget* parent, bool areaMode) : QWidget(parent), areaMode_(areaMode)
{
    x_ = addField(QT_TRANSLATE_NOOP("QObject", "StartX"), 10, 10);
    y_ = addField(QT_TRANSLATE_NOOP("QObject", "StartY"), 10, 50);
    width_ = addField(QT_TRANSLATE_NOOP("QObject", "Width"), 161, 10);
    height_ = addField(QT_TRANSLATE_NOOP("QObject", "Height"), 161, 50);
    if (areaMode_) {
        connect(x_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaX);
        connect(y_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaY);
        connect(width_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaW);
        connect(height_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaH);
    } else {
        width_->setReadOnly(true);
        height_->setReadOnly(true);
        connect(x_, &QLineEdit::textChanged, this, &NewTab::slotSettingScreenX);
        connect(y_, &QLineEdit::textChanged, this, &NewTab::slotSettingScreenY);
    }
}

QLineEdit* NewTab::addField(const char* label, int left, int top)
{
    auto* text = new QLabel(QObject::tr(label), this);
    text->setGeometry(left, top, 41, 16);
    auto* field = new QLineEdit(this);
    field->setGeometry(left + 41, top, 100, 23);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), field));
    return field;
}

void NewTab::setArea(const QRect& rect)
{
    const QSignalBlocker blockX(x_);
    const QSignalBlocker blockY(y_);
    const QSignalBlocker blockWidth(width_);
    const QSignalBlocker blockHeight(height_);
    x_->setText(QString::number(rect.x()));
    y_->setText(QString::number(rect.y()));
    width_->setText(QString::number(rect.width()));
    height_->setText(QString::number(rect.height()));
}

void NewTab::reportArea()
{
    emit sendRect(screenId_, QRect(fieldNumber(x_), fieldNumber(y_), fieldNumber(width_), fieldNumber(height_)));
}

void NewTab::slotSettingAreaX(const QString&)
{
    reportArea();
}

void NewTab::slotSettingAreaY(const QString&)
{
    reportArea();
}

void NewTab::slotSettingAreaW(const QString&)
{
    reportArea();
}

void NewTab::slotSettingAreaH(const QString&)
{
    reportArea();
}

void NewTab::slotSettingScreenX(const QString& xstr)
{
    emit sendPos(QPoint(fieldNumber(xstr), fieldNumber(y_)));
}

void NewTab::slotSettingScreenY(const QString& ystr)
{
    emit sendPos(QPoint(fieldNumber(x_), fieldNumber(ystr)));
}
