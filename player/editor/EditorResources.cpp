#include "EditorResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerEditorResources()
{
    Q_INIT_RESOURCE(editor);
}

void ensureEditorResources()
{
    static const bool registered = (registerEditorResources(), true);
    (void)registered;
}
