/*
 * Shows a centred, word-wrapped text above an OK and a Cancel button and ends with QDialog's
 * accept or reject, which is the result that exec returns. The creator sets the text, the title
 * and the visible buttons after construction. The constructor and a language change both go
 * through retranslate for the fixed words.
 */
#include "PopupDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

PopupDialog::PopupDialog(QWidget* parent)
    : QDialog(parent)
    , label_content(new QLabel(this))
    , pBtn_ok(new QPushButton(this))
    , pBtn_cancel(new QPushButton(this))
{
    setObjectName("PopupDialog");
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    label_content->setObjectName("label_content");
    label_content->setAlignment(Qt::AlignCenter);
    label_content->setWordWrap(true);
    pBtn_ok->setObjectName("pBtn_ok");
    pBtn_cancel->setObjectName("pBtn_cancel");
    gridLayout->addWidget(label_content, 0, 0, 1, 4);
    // The expanding spacer in column 0 takes the spare width and pushes the buttons to the right
    // edge.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0, 1, 1);
    gridLayout->addWidget(pBtn_ok, 1, 1, 1, 1);
    gridLayout->addWidget(pBtn_cancel, 1, 2, 1, 2);
    setFixedSize(300, 99);
    retranslate();
    connect(pBtn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(pBtn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PopupDialog::setContent(const QString& text)
{
    label_content->setText(text);
}

QString PopupDialog::content() const
{
    return label_content->text();
}

void PopupDialog::setButtonMode(int mode)
{
    // Values outside 0 to 3 are turned away here because the bit tests below would still give an
    // answer for them: 5 & 1 would show OK.
    if (mode < 0 || mode > 3)
        return;
    // The mode is a bit mask, bit 0 for OK and bit 1 for Cancel. Mode 2 gives 2 & 1 = 0, which
    // hides OK, and 2 & 2 = 2, which shows Cancel.
    pBtn_ok->setVisible(mode & 1);
    pBtn_cancel->setVisible(mode & 2);
}

void PopupDialog::setTitle(const QString& title)
{
    setWindowTitle(title);
}

void PopupDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void PopupDialog::retranslate()
{
    setWindowTitle(tr("PopupDialog"));
    pBtn_ok->setText(tr("OK"));
    pBtn_cancel->setText(tr("Cancel"));
}

#include "moc_PopupDialog.cpp"
