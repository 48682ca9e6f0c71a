/*
 * Fills a combo box from a fixed chip table and translates between list positions and stored chip
 * values. The constructor copies the table into m_chips and adds the items from it in the same
 * order, so an entry's index is also its row. Selecting by value ends in setCurrentIndex, whose
 * change signal runs selectItem and reports the value, just as a user's choice does. The size
 * hints are widened to suit the longest name.
 */
#include "MyComboBox.h"

#include <QIcon>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>

#include <algorithm>

namespace {

// Order matters among chips that share a value, since a search by value stops at the first: 3
// selects MBI5034, not MBI5036 or MBI5039.
struct Chip {
    const char* name;
    uchar value;
};

// The chips between "General chip" and "Define New chip", in the order shown.
const Chip kChips[] = {
    {"MBI5026", 0},     {"TB62726", 0},     {"ZQL9726", 1},      {"MBI5030", 2},     {"MBI5031", 2},
    {"MBI5034", 3},     {"MBI5036", 3},     {"MBI5039", 3},      {"ZQL9712", 4},     {"LPD6803", 5},
    {"MBI5027", 6},     {"MBI5050", 7},     {"DM163", 8},        {"MBI6020", 9},     {"MBI5042", 10},
    {"MBI5041", 10},    {"MBI5041B", 0},    {"TC62D722", 11},    {"LXY28161", 12},   {"DM413", 13},
    {"DM634", 14},      {"MBI6024", 15},    {"MBI5028", 16},     {"LXY28162", 17},   {"MY9262", 18},
    {"TC62D766", 19},   {"SM16136", 20},    {"MY9268", 21},      {"RFT3630", 22},    {"SD16749", 23},
    {"MBI5224", 24},    {"MBI6030", 25},    {"DM13H", 26},       {"MY9221", 27},     {"SUM2017", 28},
    {"SUM2018", 28},    {"SUM2019", 28},    {"RT771", 29},       {"MBI5040", 30},    {"MBI5051", 31},
    {"MBI5052", 31},    {"MBI5053", 31},    {"SUM2030", 32},     {"MY9266", 33},     {"MY9269", 33},
    {"DM6902", 0},      {"MBI5043", 0},     {"MBI5045", 0},      {"MBI5124", 0},     {"MBI5124DPWM", 0},
    {"MBI5151", 0},     {"MBI5152", 0},     {"MBI5153", 0},      {"MBI5155", 0},     {"MBI5166", 0},
    {"MBI5252", 0},     {"MBI5353", 0},     {"MY9231", 0},       {"MY9366", 0},      {"MY9862", 0},
    {"MY9868", 0},      {"SM16017S", 0},    {"SM16158", 0},      {"SM16159", 0},     {"SM16207S", 0},
    {"SM16207S", 0},    {"SUM2017T", 0},    {"SUM2028", 0},      {"SUM2032", 0},     {"SUM2033", 0},
    {"SUM2130", 0},     {"LXY28165", 0},    {"LXY28163", 0},     {"LXY28169", 0},    {"LXY28380", 0},
    {"LXY345 general chip", 0}, {"LXY345+LXY163", 0}, {"LXY345+LXY168", 0}, {"LXY345+LXY380", 0},
    {"LXY345+LXY380", 0}, {"ICN2027", 0},   {"ICN2037", 0},      {"ICN2038", 48},    {"ICN2038S", 49},
    {"ICN2053", 0},     {"SC6618", 0},      {"SC6618IP", 0},     {"SC6751", 0},
};

// This entry comes first in the list, so value 0 selects it and not one of the named chips that
// also store 0.
constexpr uchar kGeneralChip = 0;
// No chip of the table uses this value, so it leads to the last item alone.
constexpr uchar kNewChip = 255;

} // namespace

MyComboBox::MyComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // The size is read before the entry is appended, which makes it the new entry's own position.
    auto add = [this](const QString& name, uchar value) { m_chips.append({name, m_chips.size(), value}); };
    add(tr("General chip"), kGeneralChip);
    for (const Chip& chip : kChips)
        add(QString::fromLatin1(chip.name), chip.value);
    add(tr("Define New chip"), kNewChip);
    for (const ChipEntry& chip : qAsConst(m_chips))
        addItem(QIcon(), chip.name, QVariant());
    // Only now: filling the list must not report a chip.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MyComboBox::selectItem);
}

int MyComboBox::widthOfLongestName() const
{
    int widest = 0;
    for (int item = 0; item < count(); ++item)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(item)));
    // The style option carries this box's frame and arrow settings, so the style can add their
    // room to the bare text size.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, fontMetrics().height()), this).width();
}

QSize MyComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    // Qt's hint stays the lower bound; the width is raised, never cut.
    size.setWidth(std::max(size.width(), widthOfLongestName()));
    return size;
}

QSize MyComboBox::minimumSizeHint() const
{
    // Widened as well, so that a tight layout does not squeeze the box below its longest name.
    QSize size = QComboBox::minimumSizeHint();
    size.setWidth(std::max(size.width(), widthOfLongestName()));
    return size;
}

void MyComboBox::selectItem(int index)
{
    if (m_chips.isEmpty())
        return;
    // Qt passes -1 when the box loses its selection; that reports the general chip's value.
    const ChipEntry& chip = index >= 0 && index < m_chips.size() ? m_chips.at(index) : m_chips.first();
    emit currDriverChipVal(chip.value);
}

void MyComboBox::setCurrentChipVal(int value)
{
    // Compared as int, so 256 is not taken for 0 but finds no entry. The change signal fires when
    // the row really changes: asking for the chip already shown reports nothing.
    for (const ChipEntry& chip : qAsConst(m_chips)) {
        if (chip.value == value) {
            setCurrentIndex(chip.index);
            return;
        }
    }
    setCurrentIndex(0);
}

#include "moc_MyComboBox.cpp"
