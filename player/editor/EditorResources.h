#pragma once

// The editor's pictures are compiled into its static library, whose resources
// register only when asked: every widget that shows one calls this first.
void ensureEditorResources();
