/*
 * Builds the message dialog in code and ties its two buttons to the dialog result. The constructor
 * lays out the form, fixes its size and connects the buttons; the setters afterwards only change
 * texts and button visibility. Until setButtonMode is called, both buttons show.
 */
#include "PopupDialog.h"

#include "PanelResources.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Looks texts up under the fixed context "PopupDialog". This happens during construction, so an
// open dialog keeps its language.
QString popupText(const char* text)
{
    return QCoreApplication::translate("PopupDialog", text);
}

} // namespace

PopupDialog::PopupDialog(QWidget* parent)
    : QDialog(parent)
{
    // Has to come first: the size fixed below is the one set in here, and the connections need the
    // buttons to exist.
    buildForm();
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Long messages wrap inside the label; the window never grows.
    setFixedSize(size());
    setPlayerWindowIcon(this);
    connect(pBtn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PopupDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PopupDialog"));
    resize(300, 99);
    setStyleSheet(QString());

    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    label_content = new QLabel(this);
    label_content->setObjectName(QStringLiteral("label_content"));
    label_content->setAlignment(Qt::AlignCenter);
    label_content->setWordWrap(true);
    gridLayout->addWidget(label_content, 0, 0, 1, 4);

    // The expanding spacer takes up the spare width of the button row and pushes the buttons to
    // the right.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);

    pBtn_ok = new QPushButton(this);
    pBtn_ok->setObjectName(QStringLiteral("pBtn_ok"));
    gridLayout->addWidget(pBtn_ok, 1, 1, 1, 1);

    pBtn_cancel = new QPushButton(this);
    pBtn_cancel->setObjectName(QStringLiteral("pBtn_cancel"));
    gridLayout->addWidget(pBtn_cancel, 1, 2, 1, 2);

    // Stands until the caller gives a title of its own.
    setWindowTitle(popupText("PopupDialog"));
    pBtn_ok->setText(popupText("OK"));
    pBtn_cancel->setText(popupText("Cancel"));
}

void PopupDialog::setText(const QString& text)
{
    label_content->setText(text);
}

void PopupDialog::setTitle(const QString& title)
{
    setWindowTitle(title);
}

void PopupDialog::setButtonMode(int mode)
{
    if (mode < 0 || mode > 3)
        return;
    // Mode 3 satisfies both conditions and 0 neither.
    pBtn_ok->setVisible(mode == 1 || mode == 3);
    pBtn_cancel->setVisible(mode == 2 || mode == 3);
}
