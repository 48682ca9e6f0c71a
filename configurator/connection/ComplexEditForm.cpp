/*
 * Builds the fields for one card on a page of its own inside a dialog that belongs to the caller.
 * setupUi creates and places the widgets and then sets their texts; the destructor removes the
 * page, so the same dialog can take another form. Rows sit at a fixed step, and each field is
 * matched to its label by row number alone.
 */
#include "ComplexEditForm.h"

#include "FormParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kMostPixels = 1024;
constexpr int kMostCardNumber = 255;
constexpr int kSendingCards = 10;
constexpr int kPorts = 2;
constexpr int kLabelX = 20;
constexpr int kFieldX = 120;
constexpr int kFirstY = 20;
constexpr int kRowStep = 32;
constexpr int kFieldWidth = 120;
constexpr int kFieldHeight = 24;

QString complexEditText(const char* text)
{
    return QCoreApplication::translate("ComplexEdit", text);
}

// Row 0 is the topmost: row 3 lies at 20 + 3 * 32 = 116.
QSpinBox* placedSpinBox(QWidget* page, const QString& name, int maximum, int row)
{
    auto* box = FormParts::named<QSpinBox>(page, name);
    box->setRange(0, maximum);
    box->setGeometry(kFieldX, kFirstY + row * kRowStep, kFieldWidth, kFieldHeight);
    return box;
}

// Entries run from 1, so an entry's index is its number less one. ComplexConnectSetting uses that
// index as the sending card or port number.
QComboBox* placedNumberList(QWidget* page, const QString& name, int count, int row)
{
    auto* list = FormParts::named<QComboBox>(page, name);
    for (int number = 1; number <= count; ++number)
        list->addItem(QString::number(number));
    list->setGeometry(kFieldX, kFirstY + row * kRowStep, kFieldWidth, kFieldHeight);
    return list;
}

} // namespace

ComplexEditForm::~ComplexEditForm()
{
    // Deleting the page also deletes its child widgets; the dialog itself stays.
    delete m_page;
}

void ComplexEditForm::setupUi(QWidget* dialog)
{
    dialog->setObjectName("ComplexEdit");
    constexpr int kRows = 8;
    // Seven labelled rows and one for the buttons give 260 by 296 pixels.
    dialog->resize(kFieldX + kFieldWidth + kLabelX, kFirstY * 2 + kRows * kRowStep);
    m_page = new QWidget(dialog);
    m_page->setGeometry(dialog->rect());
    for (int i = 0; i < int(labels.size()); ++i) {
        // Names run "label", "label_2" and on, so index 1 is "label_2".
        labels[i] = FormParts::named<QLabel>(m_page, i == 0 ? QString("label") : QString("label_%1").arg(i + 1));
        labels[i]->setGeometry(kLabelX, kFirstY + i * kRowStep, kFieldX - kLabelX, kFieldHeight);
    }
    spinBoxX = placedSpinBox(m_page, "spinBoxX", kMostPixels, 3);
    spinBoxWidth = placedSpinBox(m_page, "spinBoxWidth", kMostPixels, 5);
    spinBoxHeight = placedSpinBox(m_page, "spinBoxHeight", kMostPixels, 6);
    spinBoxY = placedSpinBox(m_page, "spinBoxY", kMostPixels, 4);
    spinBoxScan = placedSpinBox(m_page, "spinBoxScan", kMostCardNumber, 2);
    comboxSend = placedNumberList(m_page, "comboxSend", kSendingCards, 0);
    comboxPort = placedNumberList(m_page, "comboxPort", kPorts, 1);
    btnOK = FormParts::named<QPushButton>(m_page, "btnOK");
    btnOK->setGeometry(kLabelX, kFirstY + 7 * kRowStep, kFieldWidth - kLabelX, kFieldHeight);
    btnCancel = FormParts::named<QPushButton>(m_page, "btnCancel");
    btnCancel->setGeometry(kFieldX + kLabelX, kFirstY + 7 * kRowStep, kFieldWidth - kLabelX, kFieldHeight);
    // A child added to a dialog that is already visible stays hidden until it is shown.
    m_page->show();
    retranslateUi(dialog);
}

void ComplexEditForm::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(complexEditText("Unit Box"));
    // Listed in row order, since the index picks both the label and its row.
    const char* const texts[7] = {"SendingBoard:", "Port:", "Scan Board:", "StartX:", "StartY:", "Width:", "Height:"};
    for (int i = 0; i < int(labels.size()); ++i)
        labels[i]->setText(complexEditText(texts[i]));
    // Resets the caption, so a caller's own text such as "Add" has to be set afterwards.
    btnOK->setText(complexEditText("OK"));
    btnCancel->setText(complexEditText("Close"));
}
