/*
 * Caps glibc's arenas at kPlayerArenas unless the environment variable is already set.
 */
#include "MallocArenas.h"

#include <QtGlobal>

#include <malloc.h>

void MallocArenas::limit()
{
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, kPlayerArenas);
}
