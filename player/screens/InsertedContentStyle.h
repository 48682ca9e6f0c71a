#pragma once

// The file lists of the insert-file and PowerPoint windows share their row height.
constexpr int kInsertedListRowHeight = 20;
