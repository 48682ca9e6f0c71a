#include "SendCardXml.h"

#include <QDebug>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace SendCardXml {
namespace {

struct Key {
    const char* name;
    QString (*text)(const SendCardInfo&);
    void (*set)(SendCardInfo&, const QString&);
};

template <typename Field>
QString numberText(Field value)
{
    if constexpr (std::is_floating_point_v<Field>)
        return QString::number(value, 'g', 6);
    else
        return QString::number(value);
}

// Numbers are kept to the field's width; text that is no number reads as 0.
template <typename Field>
Field numberOf(const QString& text)
{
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
    std::memcpy(&value, reinterpret_cast<const char*>(&card.parameterBlock()) + offset, sizeof value);
    return numberText(value);
}

template <typename Field, size_t offset>
void setBlock(SendCardInfo& card, const QString& text)
{
    const Field value = numberOf<Field>(text);
    std::memcpy(reinterpret_cast<char*>(&card.parameterBlock()) + offset, &value, sizeof value);
}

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

#define SENDCARD_BYTE(field) {#field, &byteText<&SendCardInfo::field>, &setByte<&SendCardInfo::field>}
#define SENDCARD_NUMBER(field)                                                                            \
    {#field, &blockText<decltype(SendCardParameterBlock::field), offsetof(SendCardParameterBlock, field)>, \
     &setBlock<decltype(SendCardParameterBlock::field), offsetof(SendCardParameterBlock, field)>}
const Key kKeys[] = {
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

static_assert(sizeof kKeys / sizeof kKeys[0] == 41, "the element has 41 keys");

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

const Key* findKey(const Key* begin, const Key* end, const QStringRef& name)
{
    const Key* key = std::find_if(begin, end, [&](const Key& k) { return name == QLatin1String(k.name); });
    return key == end ? nullptr : key;
}

} // namespace

void write(QXmlStreamWriter& xml, const SendCardInfo& card, Schedule schedule)
{
    xml.writeStartElement(QStringLiteral("SendCard"));
    for (const Key& key : kKeys)
        xml.writeTextElement(QLatin1String(key.name), key.text(card));
    if (schedule == WithSchedule) {
        for (const Key& key : kScheduleKeys)
            xml.writeTextElement(QLatin1String(key.name), key.text(card));
    }
    xml.writeEndElement();
}

void read(QXmlStreamReader& xml, SendCardInfo& card, Schedule schedule, const char* logName)
{
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        qDebug() << logName << name;
        const Key* key = findKey(std::begin(kKeys), std::end(kKeys), name);
        if (!key && schedule == WithSchedule)
            key = findKey(std::begin(kScheduleKeys), std::end(kScheduleKeys), name);
        if (key)
            key->set(card, xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            xml.skipCurrentElement();
    }
}

} // namespace SendCardXml
