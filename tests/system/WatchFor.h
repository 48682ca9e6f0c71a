#pragma once

// Waits until ms have passed, processing events meanwhile: a stretch a test
// measures or watches, or a person's pace, not a wait for something to happen.
void watchFor(int ms);
