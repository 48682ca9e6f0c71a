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
    x_ = addField(QT_TRANSLATE_NOOP("QObject", "StartX"), QPoint(10, 10), QPoint(50, 10));
    y_ = addField(QT_TRANSLATE_NOOP("QObject", "StartY"), QPoint(10, 50), QPoint(50, 50));
    width_ = addField(QT_TRANSLATE_NOOP("QObject", "Width"), QPoint(161, 10), QPoint(202, 10));
    height_ = addField(QT_TRANSLATE_NOOP("QObject", "Height"), QPoint(161, 50), QPoint(202, 50));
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

QLineEdit* NewTab::addField(const char* label, const QPoint& labelAt, const QPoint& fieldAt)
{
    auto* text = new QLabel(QObject::tr(label), this);
    text->setGeometry(QRect(labelAt, QSize(41, 16)));
    auto* field = new QLineEdit(this);
    field->setGeometry(QRect(fieldAt, QSize(100, 23)));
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

#include "moc_NewTab.cpp"
