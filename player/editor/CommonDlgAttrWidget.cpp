#include "CommonDlgAttrWidget.h"

#include "controlEditWidget.h"
#include "playback/ActContent.h"
#include "topMainWidget.h"

#include <QHBoxLayout>
#include <QToolButton>

CommonDlgAttrWidget::CommonDlgAttrWidget(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
}

void CommonDlgAttrWidget::buildForm()
{
    setObjectName(QStringLiteral("CommonDlgAttrWidget"));
    pBtn_deleteItem = new QToolButton(this);
    pBtn_deleteItem->setObjectName(QStringLiteral("pBtn_deleteItem"));
    pBtn_addWeather = new QToolButton(this);
    pBtn_addWeather->setObjectName(QStringLiteral("pBtn_addWeather"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pBtn_deleteItem);
    layout->addWidget(pBtn_addWeather);
    layout->addStretch();
}

void CommonDlgAttrWidget::setActContent(ActContent* window)
{
    m_actContent = window;
    topMainWidget::instance()->editWidget()->setEditedWindow(window);
}

void CommonDlgAttrWidget::clearActContent()
{
    m_actContent = nullptr;
}

void CommonDlgAttrWidget::disableRemoveItemButton(bool disable)
{
    pBtn_deleteItem->setDisabled(disable);
    pBtn_addWeather->setDisabled(disable);
}
