#pragma once

#include <QString>

class QFontComboBox;

// Shows a stored font family in a font box: the entry of that name, or, for a name
// no installed family carries (a Windows name such as "Arial"), the family the text
// is drawn with in its place, so the box shows the font the screens use. The stored
// name stays as it is until the user chooses another font.
void showFontFamily(QFontComboBox& box, const QString& family);
