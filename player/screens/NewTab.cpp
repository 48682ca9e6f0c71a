/*
 * Builds four digit-only fields in a grid and turns edits into signals. The constructor chooses
 * the wiring once: in area mode all four fields lead to reportArea, which rereads every field and
 * sends one rectangle with the screen id, otherwise just the two coordinates are connected and a
 * point is sent. setArea goes the other way, from a rectangle into the fields, with their signals
 * blocked so nothing is sent back.
 */
#include "NewTab.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// An empty field, or one that is no number, counts as 0.
int fieldNumber(const QString& text)
{
    // A number too large for int also gives 0: the validator limits the characters, not the
    // length, so "99999999999" is read as 0.
    return text.toInt();
}

int fieldNumber(const QLineEdit* field)
{
    return fieldNumber(field->text());
}

} // namespace

NewTab::NewTab(QWidget* parent, bool areaMode) : QWidget(parent), areaMode_(areaMode)
{
    // Two rows of two label-and-field pairs, the columns as wide as the texts of the language shown.
    auto* grid = new QGridLayout(this);
    // The texts are only marked here and kept untranslated. Their context "QObject" has to match
    // the QObject::tr call in setTexts, or the lookup finds no translation.
    x_ = addField(grid, QT_TRANSLATE_NOOP("QObject", "StartX"), 0, 0);
    y_ = addField(grid, QT_TRANSLATE_NOOP("QObject", "StartY"), 1, 0);
    width_ = addField(grid, QT_TRANSLATE_NOOP("QObject", "Width"), 0, 2);
    height_ = addField(grid, QT_TRANSLATE_NOOP("QObject", "Height"), 1, 2);
    grid->setRowStretch(2, 1);
    setTexts();
    if (areaMode_) {
        connect(x_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaX);
        connect(y_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaY);
        connect(width_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaW);
        connect(height_, &QLineEdit::textChanged, this, &NewTab::slotSettingAreaH);
    } else {
        // Read-only stops typing, while setText in setArea still fills both fields.
        width_->setReadOnly(true);
        height_->setReadOnly(true);
        connect(x_, &QLineEdit::textChanged, this, &NewTab::slotSettingScreenX);
        connect(y_, &QLineEdit::textChanged, this, &NewTab::slotSettingScreenY);
    }
}

QLineEdit* NewTab::addField(QGridLayout* grid, const char* label, int row, int column)
{
    auto* text = new QLabel(this);
    labels_.append({text, label});
    grid->addWidget(text, row, column);
    auto* field = new QLineEdit(this);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+$")), field));
    grid->addWidget(field, row, column + 1);
    return field;
}

void NewTab::setTexts()
{
    for (const auto& label : qAsConst(labels_))
        label.first->setText(QObject::tr(label.second));
}

void NewTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

void NewTab::setArea(const QRect& rect)
{
    // Without the blockers the first setText would already send a rectangle mixing the new x with
    // the old y, width and height.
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
    // The edited coordinate comes from the signal's text, the other one from its field.
    emit sendPos(QPoint(fieldNumber(xstr), fieldNumber(y_)));
}

void NewTab::slotSettingScreenY(const QString& ystr)
{
    emit sendPos(QPoint(fieldNumber(x_), fieldNumber(ystr)));
}

#include "moc_NewTab.cpp"
