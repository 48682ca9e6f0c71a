/*
 * Builds the widgets of one screen's connection page: a row with a check box on top, and below it
 * an empty grid cell that the page later fills with an editor. Texts are set last, once the
 * widgets exist.
 */
#include "ScreenConnectSettingForm.h"

#include "FormParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

void ScreenConnectSettingForm::setupUi(QWidget* screen)
{
    using FormParts::named;
    screen->setObjectName("ScreenConnectSetting");
    auto* column = new QVBoxLayout(screen);
    frame = named<QFrame>(screen, "frame");
    auto* frameRow = new QHBoxLayout(frame);
    // The stretch takes the spare width and so pushes the check box to the right edge.
    frameRow->addStretch();
    checkBoxDisplayConnect = named<QCheckBox>(frame, "checkBoxDisplayConnect");
    frameRow->addWidget(checkBoxDisplayConnect);
    column->addWidget(frame);
    widget_screen = named<QWidget>(screen, "widget_screen");
    gridLayout_screen = new QGridLayout(widget_screen);
    gridLayout_screen->setObjectName("gridLayout_screen");
    // Without margins the editor fills its place completely.
    gridLayout_screen->setContentsMargins(0, 0, 0, 0);
    column->addWidget(widget_screen);
    retranslateUi(screen);
}

void ScreenConnectSettingForm::retranslateUi(QWidget* screen)
{
    screen->setWindowTitle(QCoreApplication::translate("ScreenConnectSetting", "Form"));
    checkBoxDisplayConnect->setText(QCoreApplication::translate("ScreenConnectSetting", "Display Connect"));
}
