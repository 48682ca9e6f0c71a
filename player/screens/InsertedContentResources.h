#pragma once

// The icons of the notice, insert-file and PowerPoint windows are compiled into
// their static library, whose resources register only when asked: each of these
// windows calls ensureInsertedContentResources first. It registers the panels'
// shared icons too.
void ensureInsertedContentResources();
