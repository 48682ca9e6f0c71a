/*
 * Stores sending cards and player boxes as XML elements through tables of keys. Each key joins an
 * element name to a function that turns one field into text and one that sets it from text, so
 * writing walks the tables in order and reading looks up whichever element comes next. Both kinds
 * share the common table and add their own; the brightness schedule is a further table, used on
 * request. Elements with unknown names are skipped, and fields without an element keep their
 * value.
 */
#include "SendCardXml.h"

#include <QDebug>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

namespace SendCardXml {
namespace {

// One child element: its name, the field as text, and the way back. Plain function pointers let
// fields of different types share one table.
struct Key {
    const char* name;
    QString (*text)(const SendCardInfo&);
    void (*set)(SendCardInfo&, const QString&);
};

template <typename Field>
QString numberText(Field value)
{
    // Floats are written with six significant digits, so 1.3333334 becomes 1.33333; integers,
    // uint8_t included, are written as decimal numbers.
    if constexpr (std::is_floating_point_v<Field>)
        return QString::number(value, 'g', 6);
    else
        return QString::number(value);
}

// Numbers are kept to the field's width; text that is no number reads as 0.
template <typename Field>
Field numberOf(const QString& text)
{
    // An integer is read with 64 bits and then cut to the field: for a uint8_t, 300 becomes 44 and
    // -1 becomes 255.
    if constexpr (std::is_floating_point_v<Field>)
        return text.toFloat();
    else
        return static_cast<Field>(text.toLongLong());
}

// The parameter block is packed: its fields are copied by offset, never read in place.
template <typename Field, size_t offset>
QString blockText(const SendCardInfo& card)
{
    Field value;
    // Width_Ratio, for one, is a float at offset 26, off its natural 4-byte boundary; memcpy works
    // at any offset.
    std::memcpy(&value, reinterpret_cast<const char*>(&card.parameterBlock()) + offset, sizeof value);
    return numberText(value);
}

template <typename Field, size_t offset>
void setBlock(SendCardInfo& card, const QString& text)
{
    const Field value = numberOf<Field>(text);
    std::memcpy(reinterpret_cast<char*>(&card.parameterBlock()) + offset, &value, sizeof value);
}

// These bytes belong to SendCardInfo itself, outside the packed block, so a member pointer can
// reach them.
template <uint8_t SendCardInfo::*member>
QString byteText(const SendCardInfo& card)
{
    return numberText(card.*member);
}

template <uint8_t SendCardInfo::*member>
void setByte(SendCardInfo& card, const QString& text)
{
    card.*member = numberOf<uint8_t>(text);
}

QString imagePathText(const SendCardInfo& card)
{
    return card.Image_Path;
}

void setImagePath(SendCardInfo& card, const QString& text)
{
    card.Image_Path = text;
}

// The member's name becomes the element's name. Renaming a member therefore changes the file
// format: elements under the old name would be skipped on reading.
#define SENDCARD_BYTE(field) {#field, &byteText<&SendCardInfo::field>, &setByte<&SendCardInfo::field>}
// Type and offset come from the same member, so the length and the place of the copy belong
// together.
#define SENDCARD_NUMBER(field)                                                                            \
    {#field, &blockText<decltype(SendCardParameterBlock::field), offsetof(SendCardParameterBlock, field)>, \
     &setBlock<decltype(SendCardParameterBlock::field), offsetof(SendCardParameterBlock, field)>}
// The keys sending cards and player boxes share, in the order both write them.
const Key kCommonKeys[] = {
    SENDCARD_BYTE(comPort),
    SENDCARD_BYTE(main_version),
    SENDCARD_BYTE(hardware_version),
    SENDCARD_BYTE(firmware_version),
    SENDCARD_BYTE(card_addr),
    SENDCARD_NUMBER(work_mode),
    SENDCARD_NUMBER(screen_width),
    SENDCARD_NUMBER(screen_height),
    SENDCARD_NUMBER(work_freq),
    SENDCARD_NUMBER(screen_xpos),
    SENDCARD_NUMBER(screen_ypos),
    SENDCARD_NUMBER(pc_screen_width),
    SENDCARD_NUMBER(pc_screen_height),
    SENDCARD_NUMBER(pc_work_freq),
    SENDCARD_NUMBER(color_r_temp),
    SENDCARD_NUMBER(color_g_temp),
    SENDCARD_NUMBER(color_b_temp),
    SENDCARD_NUMBER(color_rgb_pos),
    SENDCARD_NUMBER(screen_die_mode),
    SENDCARD_NUMBER(image_width),
    SENDCARD_NUMBER(image_height),
    SENDCARD_NUMBER(port_Count),
    {"Image_Path", &imagePathText, &setImagePath},
    SENDCARD_NUMBER(Zoom_Enable),
    SENDCARD_NUMBER(Width_Ratio),
    SENDCARD_NUMBER(Height_Ratio),
    SENDCARD_NUMBER(AutoBrightness_Enable),
    SENDCARD_NUMBER(AutoBrightness),
};

// Written after the common keys, for sending cards only; player boxes add kPlayerBoxKeys instead.
const Key kSendCardKeys[] = {
    SENDCARD_NUMBER(screen_recv_sync_enable_flag),
    SENDCARD_NUMBER(audio_channel),
    SENDCARD_NUMBER(audio_working_status),
    SENDCARD_NUMBER(sub_xpos0),
    SENDCARD_NUMBER(sub_xpos1),
    SENDCARD_NUMBER(sub_ypos0),
    SENDCARD_NUMBER(sub_ypos1),
    SENDCARD_NUMBER(sub_width0),
    SENDCARD_NUMBER(sub_width1),
    SENDCARD_NUMBER(sub_height0),
    SENDCARD_NUMBER(sub_height1),
    SENDCARD_NUMBER(screen_rotation),
    SENDCARD_NUMBER(frame_ratio),
};
#undef SENDCARD_NUMBER
#undef SENDCARD_BYTE

// These are 28 common keys and 13 of the card's own. The two schedule keys are not counted, since
// they are optional.
static_assert(std::size(kCommonKeys) + std::size(kSendCardKeys) == 41, "a sending card's element has 41 keys");

// The lists sit in a packed record: they are copied out and back whole through
// plain pointers, never bound by reference, since their elements may be misaligned.
template <typename List>
using Unpacked = std::array<std::remove_extent_t<List>, std::extent<List>::value>;

template <typename List>
QString listText(const void* packed)
{
    Unpacked<List> list;
    std::memcpy(list.data(), packed, sizeof list);
    QStringList parts;
    for (auto entry : list)
        parts << QString::number(entry);
    return parts.join(QLatin1Char('#'));
}

template <typename List>
void setList(void* packed, const QString& text)
{
    Unpacked<List> list;
    // Starting from the present values lets a short text set only the front: 10#20 changes the
    // first two of 16 entries and leaves the other 14. Parts beyond the list are ignored. An empty
    // text splits into one empty part and so sets the first entry to 0.
    std::memcpy(list.data(), packed, sizeof list);
    const QStringList parts = text.split(QLatin1Char('#'));
    for (int i = 0; i < parts.size() && i < int(list.size()); ++i)
        list[i] = static_cast<typename Unpacked<List>::value_type>(parts.at(i).toInt());
    std::memcpy(packed, list.data(), sizeof list);
}

using EnvList = decltype(SendCardInfo::autoBrightness_env);
using ScreenList = decltype(SendCardInfo::autoBrightness_screen);

QString envText(const SendCardInfo& card)
{
    return listText<EnvList>(card.autoBrightness_env);
}

void setEnv(SendCardInfo& card, const QString& text)
{
    setList<EnvList>(card.autoBrightness_env, text);
}

QString screenText(const SendCardInfo& card)
{
    return listText<ScreenList>(card.autoBrightness_screen);
}

void setScreen(SendCardInfo& card, const QString& text)
{
    setList<ScreenList>(card.autoBrightness_screen, text);
}

const Key kScheduleKeys[] = {
    {"autoBrightness_env", &envText, &setEnv},
    {"autoBrightness_screen", &screenText, &setScreen},
};

// Addresses are four decimal numbers joined by ":"; a text of any other shape sets nothing.
template <uint8_t (PlayerBoxInfo::*address)[4]>
QString addressText(const SendCardInfo& card)
{
    const uint8_t* bytes = card.playerBox.*address;
    return QStringLiteral("%1:%2:%3:%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

bool readAddress(const QString& text, uint8_t* bytes)
{
    // A missing or extra part refuses the whole text before a byte is changed, so 1:2:3 leaves the
    // address as it was. A part that is no number still counts as a part and reads as 0.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        bytes[i] = numberOf<uint8_t>(parts.at(i));
    return true;
}

template <uint8_t (PlayerBoxInfo::*address)[4]>
void setAddress(SendCardInfo& card, const QString& text)
{
    readAddress(text, card.playerBox.*address);
}

// The box's own address is also the one it is reached at.
void setBoxAddress(SendCardInfo& card, const QString& text)
{
    // netBytes follows only an accepted text; a refused one leaves both addresses as they were.
    if (readAddress(text, card.playerBox.Pip_addr))
        std::memcpy(card.netBytes, card.playerBox.Pip_addr, sizeof card.netBytes);
}

template <uint16_t PlayerBoxInfo::*member>
QString boxNumberText(const SendCardInfo& card)
{
    return numberText(card.playerBox.*member);
}

template <uint16_t PlayerBoxInfo::*member>
void setBoxNumber(SendCardInfo& card, const QString& text)
{
    card.playerBox.*member = numberOf<uint16_t>(text);
}

template <QString PlayerBoxInfo::*member>
QString boxText(const SendCardInfo& card)
{
    return card.playerBox.*member;
}

template <QString PlayerBoxInfo::*member>
void setBoxText(SendCardInfo& card, const QString& text)
{
    card.playerBox.*member = text;
}

// As with the sending card's macros, the member's name is the element's name in the file.
#define PLAYERBOX_TEXT(field) {#field, &boxText<&PlayerBoxInfo::field>, &setBoxText<&PlayerBoxInfo::field>}
#define PLAYERBOX_NUMBER(field) {#field, &boxNumberText<&PlayerBoxInfo::field>, &setBoxNumber<&PlayerBoxInfo::field>}
#define PLAYERBOX_ADDRESS(field) {#field, &addressText<&PlayerBoxInfo::field>, &setAddress<&PlayerBoxInfo::field>}
// Pip_addr is spelled out because its setter also fills netBytes, which PLAYERBOX_ADDRESS would
// not do.
const Key kPlayerBoxKeys[] = {
    PLAYERBOX_TEXT(Pmac_addr),
    {"Pip_addr", &addressText<&PlayerBoxInfo::Pip_addr>, &setBoxAddress},
    PLAYERBOX_ADDRESS(Pbroad_cast),
    PLAYERBOX_ADDRESS(Pnet_mask),
    PLAYERBOX_NUMBER(Pscreen_width),
    PLAYERBOX_NUMBER(Pscreen_height),
    PLAYERBOX_TEXT(PplayerName),
    PLAYERBOX_TEXT(PscreenName),
    PLAYERBOX_TEXT(Ppassword),
    PLAYERBOX_TEXT(PlocalPwd),
};
#undef PLAYERBOX_ADDRESS
#undef PLAYERBOX_NUMBER
#undef PLAYERBOX_TEXT

template <size_t count>
void writeKeys(QXmlStreamWriter& xml, const SendCardInfo& card, const Key (&keys)[count])
{
    // The table's order becomes the order in the file; readKeys accepts the elements in any order.
    for (const Key& key : keys)
        xml.writeTextElement(QLatin1String(key.name), key.text(card));
}

const Key* findKey(const Key* begin, const Key* end, const QStringRef& name)
{
    const Key* key = std::find_if(begin, end, [&](const Key& k) { return name == QLatin1String(k.name); });
    return key == end ? nullptr : key;
}

// The key of that name among the element's key sets, or null.
const Key* findKeyIn(std::initializer_list<std::pair<const Key*, const Key*>> sets, const QStringRef& name)
{
    for (const auto& [begin, end] : sets) {
        if (const Key* key = findKey(begin, end, name))
            return key;
    }
    return nullptr;
}

void readKeys(QXmlStreamReader& xml, SendCardInfo& card,
              std::initializer_list<std::pair<const Key*, const Key*>> sets, const char* logName)
{
    // The reader must stand on the element whose children are wanted. Each turn has to consume one
    // child up to its end tag, by reading its text or by skipping it; otherwise the next call
    // would meet the child's own content or end tag and take it for the parent's.
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (logName)
            qDebug() << logName << name;
        // name refers to the reader's own storage, so the key is looked up before readElementText
        // moves the reader on.
        if (const Key* key = findKeyIn(sets, name))
            key->set(card, xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            xml.skipCurrentElement();
    }
}

// Turns arrays of different lengths into pointer pairs of one type, which a single
// initializer_list can hold.
template <size_t count>
std::pair<const Key*, const Key*> keySet(const Key (&keys)[count])
{
    return {std::begin(keys), std::end(keys)};
}

} // namespace

void write(QXmlStreamWriter& xml, const SendCardInfo& card, Schedule schedule)
{
    xml.writeStartElement(QStringLiteral("SendCard"));
    writeKeys(xml, card, kCommonKeys);
    writeKeys(xml, card, kSendCardKeys);
    if (schedule == WithSchedule)
        writeKeys(xml, card, kScheduleKeys);
    xml.writeEndElement();
}

void read(QXmlStreamReader& xml, SendCardInfo& card, Schedule schedule, const char* logName)
{
    // Without the schedule its elements count as unknown, and the card's lists stay as they are.
    if (schedule == WithSchedule)
        readKeys(xml, card, {keySet(kCommonKeys), keySet(kSendCardKeys), keySet(kScheduleKeys)}, logName);
    else
        readKeys(xml, card, {keySet(kCommonKeys), keySet(kSendCardKeys)}, logName);
}

void writePlayerBox(QXmlStreamWriter& xml, const SendCardInfo& box)
{
    // A box has no port or line address of its own, its no-signal picture stays
    // on the box, and a password the operator has not confirmed locally is not kept.
    SendCardInfo shown = box;
    // The common keys are written in full, so these elements still appear, with 0, 0 and an empty
    // text.
    shown.comPort = 0;
    shown.card_addr = 0;
    shown.Image_Path.clear();
    if (shown.playerBox.Ppassword != shown.playerBox.PlocalPwd)
        shown.playerBox.Ppassword.clear();
    // A box answering from its second address is kept under that address.
    if (shown.playerBox.ipType == 1) {
        PlayerBoxInfo& info = shown.playerBox;
        // Only the copy changes. When the element is read back, setBoxAddress puts this address
        // into netBytes as well.
        std::memcpy(info.Pip_addr, info.ipAddr2, sizeof info.Pip_addr);
        std::memcpy(info.Pbroad_cast, info.broadCast2, sizeof info.Pbroad_cast);
        std::memcpy(info.Pnet_mask, info.netMask2, sizeof info.Pnet_mask);
    }
    // A box uses the same element name as a sending card, so the caller must choose the matching
    // reader: read would skip the box's own keys.
    xml.writeStartElement(QStringLiteral("SendCard"));
    writeKeys(xml, shown, kCommonKeys);
    writeKeys(xml, shown, kPlayerBoxKeys);
    xml.writeEndElement();
}

void readPlayerBox(QXmlStreamReader& xml, SendCardInfo& box)
{
    readKeys(xml, box, {keySet(kCommonKeys), keySet(kPlayerBoxKeys)}, nullptr);
}

} // namespace SendCardXml
