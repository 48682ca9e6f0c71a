/*
 * Registers the compiled-in resources once per process: the function-local static runs the
 * registration on the first call, and later calls find it done.
 */
#include "ShellResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerShellResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(orvexa_en_translation);
    Q_INIT_RESOURCE(orvexa_zh_translation);
    Q_INIT_RESOURCE(orvexa_zh_t_translation);
    Q_INIT_RESOURCE(qt_translations);
}

void ensureShellResources()
{
    static const bool registered = (registerShellResources(), true);
    (void)registered;
}
