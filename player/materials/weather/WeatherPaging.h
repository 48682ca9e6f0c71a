#pragma once

#include <string>

// Where the paged layouts (row and list) are between frames. It outlives a play:
// a new start only resets the offset.
struct WeatherPaging {
    bool pageContinues = false;
    int pageOffset = 0;     // running x (row layout) or y (list layout)
    std::string pageStep;   // the item or row the next page begins with ("aa" …)
    int rowsThatFit = 0;
};
