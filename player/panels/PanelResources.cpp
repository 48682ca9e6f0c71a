/*
 * Registers the compiled-in pictures on first demand and hands out the window icon that depends on
 * them.
 */
#include "PanelResources.h"

#include <QIcon>
#include <QWidget>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerPanelResources()
{
    Q_INIT_RESOURCE(panels);
}

void ensurePanelResources()
{
    // A static local is initialised once, so later calls skip registration.
    static const bool registered = (registerPanelResources(), true);
    (void)registered;
}

void setPlayerWindowIcon(QWidget* window)
{
    ensurePanelResources();
    window->setWindowIcon(QIcon(QStringLiteral(":/main_page/images/P7_Icon/logo_icon.png")));
}
