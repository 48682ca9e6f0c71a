#pragma once

// The brightness window's timing and table columns as its tests read them.
namespace brighmanage_test {

constexpr int kStepMs = 3000;
constexpr int kLoadMs = 300;
enum { ColumnCheck, ColumnAddress = 3, ColumnBrightness = 4, ColumnState = 5 };

} // namespace brighmanage_test
