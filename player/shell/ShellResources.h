#pragma once

// The shell's pictures, style sheets and translations are compiled into its static
// library, whose resources register only when asked: everything that reads one of
// them calls ensureShellResources first.
void ensureShellResources();
