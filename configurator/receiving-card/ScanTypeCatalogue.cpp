/*
 * Answers lookups between colour type, scan mode index, scan line count and scan type name from
 * constant tables, with no state that changes. The usual path starts with scanModeTexts, whose
 * position in the list scanLineCount turns into a line count; scanTypeNames then gives the names
 * for that count, and scanTypeId reads the number at the end of a chosen name. The way back runs
 * from an id through lineCountOfId to a count, and through scanModeIndexOfLines to a list
 * position. Both directions share the same mode arrays, so a position means the same thing in
 * each. Values outside the tables get a fallback or -1 and raise no error.
 */
#include "ScanTypeCatalogue.h"

#include <QtGlobal>

#include <algorithm>

#include <iterator>

namespace ScanTypeCatalogue {

namespace {

// The table's own split into two classes, kept apart from the colourType numbers that callers pass
// in; colourClass maps one to the other. The enum is unscoped so that the table rows can say kFull
// and kSingle without a prefix.
enum ColourClass { kFull, kSingle };
// The catch-all rows in kScanTypes spell this value out as -1, so changing the constant alone
// would leave scanTypeNames with an empty fallback. It must also stay clear of real counts, and 0
// is already taken by the static modes.
constexpr int kOtherLines = -1;

// One selectable entry. Neither the name nor the id at its end is unique: ScanNo-new-254 stands in
// many rows, and id 254 occurs under 2 lines as well as under 16. A row is therefore found by
// colour and lines together, never by its name.
struct ScanType {
    ColourClass colour;
    // The count that lookups go by; the name is not parsed for it. The two can differ in form, as
    // in Same-Scans-0 under 5 lines or Same-Scan8-0 in the full-colour catch-all rows. 0 means
    // static.
    int lines; // kOtherLines: every count without items of its own
    // Untranslated source text, which doubles as the translation key, so every character counts,
    // spaces included. It points to a string literal and stays valid for the whole run of the
    // program.
    const char* name;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is, so whoever
// displays a name has to translate it in the AcceptorSettingPanel context. Rows of the same colour
// and count come out in the order written here, so moving a row within its group moves it in the
// result. The order of the groups themselves does not matter, because a lookup walks the whole
// table. A new row needs its id after the last hyphen, or scanTypeId cannot read it.
const ScanType kScanTypes[] = {
    // full colour, 0 lines
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-1-69")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-2-70")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-3-71")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-4-72")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-5-73")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-6-74")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-7-75")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V4-8-76")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V8-1-77")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V8-2-78")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V8-3-79")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V8-4-80")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V8-5-81")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V8-6-82")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V8-1-83")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V8-2-84")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V8-3-85")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V8-4-86")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V8-5-87")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H4-V8-6-88")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V16-1-89")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V16-2-90")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V16-3-91")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-H8-V16-4-92")},
    {kFull, 0, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Static-new-254")},
    // full colour, 2 lines
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H4-V8-Z3-183")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-U4-182")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-U3-181")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-Z1-1")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-Z2-2")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-Z3-3")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-Z4-4")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-U1-17")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-U2-18")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-U3-19")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H2-V8-U4-20")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H4-V4-166")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H4-V8-Z4-184")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H4-V8-U3-185")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-H4-V8-U4-186")},
    {kFull, 2, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan2-new-254")},
    // full colour, 3 lines
    {kFull, 3, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan3-0")},
    {kFull, 3, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan3-H4-V8-Z3-103")},
    {kFull, 3, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan3-H4-V8-Z4-104")},
    {kFull, 3, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan3-new-254")},
    // full colour, 4 lines
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P8P10-7")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P8P10-8")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P8P10-24")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P8P10-5")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan4-0")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V8-Z2-6")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V8-U1-21")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V8-U2-22")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V8-U3-23")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-No1-33")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-No2-34")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-No3-35")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-No4-36")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V16-No1-49")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V16-No2-50")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V16-No3-51")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V16-No4-52")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z1-65")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z2-66")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z3-67")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z4-68")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z1-124")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z2-125")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z3-126")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H16-V8-Z4-127")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-5-Z3-128")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-5-Z4-129")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V16-Z1-146")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V16-Z2-147")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V16-Z3-148")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V16-Z4-149")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V32-Z1-150")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V32-Z2-151")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V32-Z3-152")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V32-Z4-153")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V64-Z1-154")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V64-Z2-155")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V64-Z3-156")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V64-Z4-157")},
    {kFull, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-new-254")},
    // full colour, 5 lines
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scans-0")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-Z3-101")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-Z4-102")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-Z1-167")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-Z2-168")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-Z3-169")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-Z4-170")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-U1-171")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-U2-172")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-U3-173")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-H2-V8-U4-174")},
    {kFull, 5, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan5-new-254")},
    // full colour, 6 lines
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan6-0")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-Z1-9")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-Z2-10")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-Z3-11")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-Z4-12")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-U1-25")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-U2-26")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-U3-27")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H2-V8-U4-28")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V8-No1-37")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V8-No2-38")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V8-No3-39")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V8-No4-40")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V16-No1-53")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V16-No2-54")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V16-No3-55")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-H6-V16-No4-56")},
    {kFull, 6, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan6-new-254")},
    // full colour, 8 lines
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P5P6-95")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P5P6-96")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P5P6-160")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Outdoor routine P5P6-59")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan8-0 ")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-Z1-13")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-Z2-14")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-Z3-15")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-Z4-16")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-U1-29")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-U2-30")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-U3-31")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-U4-32")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-No1-41")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-No2-42")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-No3-43")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-No4-44")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V16-No1-57")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V16-No2-58")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V16-No4-60")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-Z1-93")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-Z2-94")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-U1-97")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-U2-98")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-U3-99")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-U4-100")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-NoB1-138")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-NoB2-139")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-NoB3-140")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-NoB4-141")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V32-Z1-158")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V32-Z2-159")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V32-Z4-161")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V64-Z1-162")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V64-Z2-163")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V64-Z3-164")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V64-Z4-165")},
    {kFull, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-new-254")},
    // full colour, 16 lines
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Indoor routine P4P5-0")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Indoor routine P4P5-48")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V64-Z1-134")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-No1-45")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-No2-46")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-No3-47")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V16-No1-61")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V16-No2-62")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V16-No3-63")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V16-No4-64")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V32-Z1-130")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V32-Z2-131")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V32-Z3-132")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V32-Z4-133")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V64-Z2-135")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V64-Z3-136")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H2-V64-Z4-137")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-NoB1-142")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-NoB2-143")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-NoB3-144")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-NoB4-145")},
    {kFull, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-new-254")},
    // full colour, 32 lines
    {kFull, 32, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Indoor routine P3P2.5-0")},
    {kFull, 32, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan32-H32-V64-No4-121")},
    {kFull, 32, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan32-H32-V64-No4-122")},
    {kFull, 32, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan32-H32-V64-No4-123")},
    {kFull, 32, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan32-new-254")},
    // full colour, 7 lines
    {kFull, 7, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan7-0")},
    {kFull, 7, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 9 lines
    {kFull, 9, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan9-0")},
    {kFull, 9, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 10 lines
    {kFull, 10, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan10-0")},
    {kFull, 10, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 11 lines
    {kFull, 11, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan11-0")},
    {kFull, 11, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 12 lines
    {kFull, 12, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan12-0")},
    {kFull, 12, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 13 lines
    {kFull, 13, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan13-0")},
    {kFull, 13, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 14 lines
    {kFull, 14, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan14-0")},
    {kFull, 14, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 15 lines
    {kFull, 15, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan15-0")},
    {kFull, 15, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 17 lines
    {kFull, 17, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan17-0")},
    {kFull, 17, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 18 lines
    {kFull, 18, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan18-0")},
    {kFull, 18, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 19 lines
    {kFull, 19, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan19-0")},
    {kFull, 19, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 20 lines
    {kFull, 20, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan20-0")},
    {kFull, 20, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 21 lines
    {kFull, 21, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan21-0")},
    {kFull, 21, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 22 lines
    {kFull, 22, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan22-0")},
    {kFull, 22, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 23 lines
    {kFull, 23, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan23-0")},
    {kFull, 23, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 24 lines
    {kFull, 24, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan24-0")},
    {kFull, 24, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 25 lines
    {kFull, 25, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan25-0")},
    {kFull, 25, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 26 lines
    {kFull, 26, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan26-0")},
    {kFull, 26, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 27 lines
    {kFull, 27, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan27-0")},
    {kFull, 27, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 28 lines
    {kFull, 28, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan28-0")},
    {kFull, 28, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 29 lines
    {kFull, 29, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan29-0")},
    {kFull, 29, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 30 lines
    {kFull, 30, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan30-0")},
    {kFull, 30, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, 31 lines
    {kFull, 31, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan31-0")},
    {kFull, 31, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // full colour, any other line count
    {kFull, -1, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan8-0")},
    {kFull, -1, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
    // single colour, 4 lines
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan4-0")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-Z3-105")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-Z4-106")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H3-V8-Z3-107")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H3-V8-Z4-108")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-3-Z3-109")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-3-Z4-110")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-2-Z3-111")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H4-V8-2-Z4-112")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V16-Z3-113")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-H2-V16-Z4-114")},
    {kSingle, 4, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan4-new-254")},
    // single colour, 8 lines
    {kSingle, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan8-0")},
    {kSingle, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H8-V8-No4-115")},
    {kSingle, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-Z3-116")},
    {kSingle, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V8-Z4-117")},
    {kSingle, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-Z3-118")},
    {kSingle, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-H2-V16-Z4-119")},
    {kSingle, 8, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan8-new-254")},
    // single colour, 16 lines
    {kSingle, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Same-Scan16-0")},
    {kSingle, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-H16-V8-No4-120")},
    {kSingle, 16, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "Scan16-new-254")},
    // single colour, any other line count
    {kSingle, -1, QT_TRANSLATE_NOOP("AcceptorSettingPanel", "ScanNo-new-254")},
};

// A run of ids that share one line count. Both ends belong to it, so {120, 120, 16} covers the
// single id 120 and {1, 4, 2} covers four ids.
struct IdRange {
    int first;
    int last;
    // 0 is a real result here, meaning static as for ids 69 to 92; an id without a range is
    // reported as -1 by lineCountOfId.
    int lines;
};

// The scan types whose id alone tells their scan line count.
const IdRange kIdLines[] = {
    {69, 92, 0},
    {1, 4, 2}, {17, 20, 2},
    {103, 104, 3},
    {5, 8, 4}, {21, 24, 4}, {33, 36, 4}, {49, 52, 4}, {65, 68, 4}, {105, 114, 4}, {124, 129, 4}, {146, 157, 4},
    {101, 102, 5},
    {9, 12, 6}, {25, 28, 6}, {37, 40, 6}, {53, 56, 6},
    {13, 16, 8}, {29, 32, 8}, {41, 44, 8}, {57, 60, 8}, {93, 100, 8}, {115, 119, 8}, {138, 141, 8}, {158, 165, 8},
    {45, 48, 16}, {61, 64, 16}, {120, 120, 16}, {130, 137, 16}, {142, 145, 16},
    {121, 123, 32},
};

// Full-colour scan modes by index: the common counts first, then the rest in order.
const int kFullColourLines[] = {0,  2,  3,  4,  5,  6,  8,  16, 32, 7,  9,  10, 11, 12, 13, 14,
                                15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// Positions here are the scan mode indexes for single colour, so index 1 means 8 lines.
// scanModeTexts and scanLineCount both read this array, which keeps each text and its count at the
// same index. Reordering it changes the meaning of any index kept elsewhere. Each count should
// appear once, because the search in scanModeIndexOfLines stops at the first match.
const int kSingleColourLines[] = {4, 8, 16};
// The count assumed when an index or a count is not in the mode list. It has to be present in both
// kFullColourLines and kSingleColourLines: scanModeIndexOfLines calls itself with this value, and
// would recurse without end if a list lacked it.
constexpr int kLinesOutsideTheList = 8;

// Everything other than kFullColour counts as single colour, so an unknown colour type still gets
// names from the table. scanModeTexts is stricter and returns an empty list for such a type.
ColourClass colourClass(int colourType)
{
    return colourType == kFullColour ? kFull : kSingle;
}

// Collects the rows that match both colour and count exactly, in table order. No fallback is
// applied here: full colour with 33 lines gives an empty list, which is the sign scanTypeNames
// waits for. Passing kOtherLines picks out the catch-all rows, since they carry that value as
// their count.
QList<const char*> namesOf(ColourClass colour, int lines)
{
    QList<const char*> names;
    // The walk does not stop after the first group of matches, so rows of one group need not stand
    // next to each other.
    for (const ScanType& type : kScanTypes) {
        if (type.colour == colour && type.lines == lines)
            names << type.name;
    }
    return names;
}

// Writes the count as a fraction, so 16 becomes 1/16. 0 needs its own branch, as it stands for
// static drive and would otherwise read 1/0.
QString scanModeText(int lines)
{
    return lines == 0 ? QStringLiteral("Static") : QStringLiteral("1/%1").arg(lines);
}

} // namespace

// Lists the mode texts in index order, ready to be matched with scanLineCount by position: for
// full colour, entry 0 is Static and entry 7 is 1/16, and scanLineCount gives 0 and 16 for those
// indexes. The texts are not translated here.
QStringList scanModeTexts(int colourType)
{
    QStringList texts;
    if (colourType == kFullColour) {
        for (int lines : kFullColourLines)
            texts << scanModeText(lines);
    } else if (colourType == 1) {
        // Single colour is asked for by its exact number here, so a colour type that is neither
        // this nor kFullColour leaves the list empty.
        for (int lines : kSingleColourLines)
            texts << scanModeText(lines);
    }
    return texts;
}

// Turns a position in the list from scanModeTexts into its line count. The colour type must be the
// one the list was made for, because index 2 means 3 lines in full colour but 16 in single colour.
int scanLineCount(int colourType, int scanModeIndex)
{
    const bool full = colourType == kFullColour;
    // The arrays differ in length, 32 entries against 3, so the upper bound has to follow the
    // colour. Index 5 is valid for full colour and means 6 lines, but lies past the end for single
    // colour.
    const int count = full ? int(std::size(kFullColourLines)) : int(std::size(kSingleColourLines));
    // The negative test also catches the -1 that a Qt combo box reports when nothing is selected.
    // Such an index yields 8 lines, which a caller cannot tell from a real choice of 1/8.
    if (scanModeIndex < 0 || scanModeIndex >= count)
        return kLinesOutsideTheList;
    return full ? kFullColourLines[scanModeIndex] : kSingleColourLines[scanModeIndex];
}

// The reverse of scanLineCount: finds the position of a line count in the mode list for the
// colour. Full colour with 7 lines gives 9, because the common counts come first in that list. The
// result is always a valid index, never -1, so a caller cannot tell from it that the count was
// missing.
int scanModeIndexOfLines(int colourType, int lines)
{
    // Both ends must be chosen by the same condition, since a search from the start of one array
    // to the end of the other would run through unrelated memory.
    const int* first = colourType == kFullColour ? std::begin(kFullColourLines) : std::begin(kSingleColourLines);
    const int* last = colourType == kFullColour ? std::end(kFullColourLines) : std::end(kSingleColourLines);
    const int* found = std::find(first, last, lines);
    // A count that is not listed is looked up once more as 8. Full colour with 1 line thus ends at
    // index 6, and single colour with 32 lines at index 1. The second call finds its value, so the
    // recursion goes one level deep.
    return found != last ? int(found - first) : scanModeIndexOfLines(colourType, kLinesOutsideTheList);
}

// Gives the names to offer for a colour and a line count, untranslated and in table order. The
// pointers refer to string literals, so the caller may keep them but must not free them.
QList<const char*> scanTypeNames(int colourType, int lines)
{
    const ColourClass colour = colourClass(colourType);
    const QList<const char*> names = namesOf(colour, lines);
    // Counts without rows of their own fall back to the catch-all rows of the same colour. Single
    // colour with 2 lines gives just ScanNo-new-254, while full colour with 33 lines gives
    // Same-Scan8-0 and ScanNo-new-254. Both colours have such rows, so the result is not empty as
    // long as they stay in the table.
    return names.isEmpty() ? namesOf(colour, kOtherLines) : names;
}

// Reads the id from the end of a name, so a translated name works too, provided the translation
// keeps the hyphen and the number at its end.
int scanTypeId(const QString& name)
{
    // Section -1 is the part after the last hyphen, so the numbers further left do no harm:
    // Scan4-H4-V8-5-Z3-128 gives 128. Text without a number there, or an empty name, makes toInt
    // return 0, the same value as the real id in Same-Scan4-0. A result of 0 is therefore no proof
    // that the name was well formed.
    return name.section(QLatin1Char('-'), -1).toInt();
}

// Finds the line count from the id alone, without a colour type. Id 110 gives 4 and id 75 gives 0,
// for static, so a caller has to test for -1 and not for zero.
int lineCountOfId(int id)
{
    // The ranges do not overlap and together cover 1 to 165, so the first hit is the only one and
    // their order is free. A new range that overlapped an old one would make the result depend on
    // that order.
    for (const IdRange& range : kIdLines) {
        if (id >= range.first && id <= range.last)
            return range.lines;
    }
    // Ids 0 and 254 end up here because the table uses them under many line counts, so the id
    // cannot settle which one is meant. An id may also have a row in kScanTypes and still no
    // range, as 166 does. Passing this -1 on to scanTypeNames would select the catch-all rows,
    // since kOtherLines has the same value.
    return -1;
}

// Counts table rows, not different names or ids: both colours are included, and a name such as
// ScanNo-new-254 counts once for each row it stands in. It is therefore larger than the number of
// names any one call of scanTypeNames returns.
int itemCount()
{
    // Taken from the array itself, so adding or removing a row needs no change here.
    return int(std::size(kScanTypes));
}

} // namespace ScanTypeCatalogue
