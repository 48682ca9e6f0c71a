#pragma once

class QGridLayout;
class QWidget;

// A grid layout on owner with no spacing and no margins, named for style sheets and tests.
QGridLayout* bareGrid(QWidget* owner, const char* name);
