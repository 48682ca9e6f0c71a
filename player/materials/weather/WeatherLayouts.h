#pragma once

class WeatherFrame;

// The four layouts of the weather material, by draw mode: 0 today in one row paged
// across, 1 today as a list of rows paged downward, 2 the current conditions and the
// air quality, 3 seven days in columns. Each draws on a canvas already filled black.
void drawRowLayout(WeatherFrame& frame);
void drawListLayout(WeatherFrame& frame);
void drawCurrentLayout(WeatherFrame& frame);
void drawWeekLayout(WeatherFrame& frame);
