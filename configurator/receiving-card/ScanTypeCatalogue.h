#pragma once

#include <QString>
#include <QStringList>

// The module wirings the receiving cards know, by colour type and scan line count,
// and the scan modes the panel offers. A scan type is shown by name; the only part
// of a name the cards care about is its id, the number after the last "-", which
// is what a receiving-card record stores (254: the custom table of the scan-point
// file). The names are kept untranslated here; the panel shows them translated in
// the context "AcceptorSettingPanel" and reads the id back from the shown text, so
// translations must keep that number.
namespace ScanTypeCatalogue {

constexpr int kFullColour = 0;

// The scan-mode items of a colour type: 32 for full colour ("Static", "1/2" ...),
// "1/4", "1/8", "1/16" for single colour (1), none for any other type.
QStringList scanModeTexts(int colourType);
// The scan line count of a scan-mode item; 8 for an index outside the list.
int scanLineCount(int colourType, int scanModeIndex);
// The scan-mode item that has lines scan lines; "1/8" for a count without an item.
int scanModeIndexOfLines(int colourType, int lines);

// The untranslated scan-type names for a colour type (0 full colour, any other
// value single colour) and a scan line count, in the order shown.
QList<const char*> scanTypeNames(int colourType, int lines);
// The id carried by a shown scan-type name; 0 when its last part is not a number.
int scanTypeId(const QString& name);
// The scan line count a stored scan-type id belongs to; -1 for ids that do not
// tell it (the shared 0, the custom 254, and the newer types).
int lineCountOfId(int id);

// How many items the whole catalogue holds, for checks of its completeness.
int itemCount();

} // namespace ScanTypeCatalogue
