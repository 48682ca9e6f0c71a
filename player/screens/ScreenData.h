#pragma once

#include <QMetaType>

#include <string>

// One screen view as the main window reports it to the multi-screen dialog;
// lists of them travel by value. Texts are UTF-8.
struct ScreenData {
    std::string id; // the view's id text, by which the main window finds it; may be empty
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Q_DECLARE_METATYPE(ScreenData)
