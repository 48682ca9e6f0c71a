/*
 * Registers the compiled-in icons of these windows, together with the panels' icons, once per
 * process.
 */
#include "InsertedContentResources.h"

#include "PanelResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerInsertedContentResources()
{
    Q_INIT_RESOURCE(insertedcontent);
}

void ensureInsertedContentResources()
{
    // The comma operator runs both registrations inside the static's initializer, which runs on
    // the first call only.
    static const bool registered = (registerInsertedContentResources(), ensurePanelResources(), true);
    (void)registered;
}
