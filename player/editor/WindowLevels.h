#pragma once

class Act;

// Numbers the stacking levels of an act's windows downwards in list order: the
// first window gets start - 1, the next start - 2, and so on.
void setWindowLevels(Act& act, int start);

// The usual numbering, from the number of windows down to 1 (the last window on top).
void renumberWindowLevels(Act& act);
