/*
 * Converts a sending card to and from a SendCard element, one child element per field. A single
 * table ties each element name to a function that gives the field's text and one that sets it, and
 * both directions run on that table. write follows the table's order, while read looks names up
 * and so accepts any order.
 */
#include "AuxSendCardXml.h"

#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <type_traits>

namespace AuxSendCardXml {
namespace {

struct Key {
    const char* name;
    QString (*text)(const SendCardInfo&);
    void (*set)(SendCardInfo&, const QString&);
};

// Made once per field through its member pointer. Floating-point values keep six significant
// digits, so 1.7777778 is written as 1.77778.
template <auto member>
QString numberText(const SendCardInfo& card)
{
    const auto value = card.*member;
    if constexpr (std::is_floating_point_v<decltype(value)>)
        return QString::number(value, 'g', 6);
    else
        return QString::number(value);
}

// Numbers are kept to the field's width; text that is no number reads as 0.
template <auto member>
void setNumber(SendCardInfo& card, const QString& text)
{
    using Field = std::decay_t<decltype(card.*member)>;
    // Whole numbers are parsed as 64 bits and then cut down, so large unsigned 32-bit values
    // survive. In a uchar field 300 becomes 44.
    if constexpr (std::is_floating_point_v<Field>)
        card.*member = text.toFloat();
    else
        card.*member = static_cast<Field>(text.toLongLong());
}

QString imagePathText(const SendCardInfo& card)
{
    return card.Image_Path;
}

void setImagePath(SendCardInfo& card, const QString& text)
{
    card.Image_Path = text;
}

// The member's name is also the element name, so renaming a member changes the file format.
#define SENDCARD_NUMBER(field) {#field, &numberText<&SendCardInfo::field>, &setNumber<&SendCardInfo::field>}
const Key kKeys[] = {
    SENDCARD_NUMBER(comPort),
    SENDCARD_NUMBER(main_version),
    SENDCARD_NUMBER(hardware_version),
    SENDCARD_NUMBER(firmware_version),
    SENDCARD_NUMBER(card_addr),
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

// 40 numbers and Image_Path. Stops the build when a row is added or lost, since that changes what
// is written.
static_assert(sizeof kKeys / sizeof kKeys[0] == 41, "the element has 41 keys");

} // namespace

void write(QXmlStreamWriter& xml, const SendCardInfo& card)
{
    xml.writeStartElement(QStringLiteral("SendCard"));
    for (const Key& key : kKeys)
        xml.writeTextElement(QLatin1String(key.name), key.text(card));
    xml.writeEndElement();
}

// Expects the reader on the SendCard start tag and leaves it at the end tag. Fields without an
// element keep the caller's values; if one appears twice, the last wins.
void read(QXmlStreamReader& xml, SendCardInfo& card)
{
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        qDebug() << "AuxBoard::loadDeviceInfo" << 1224 << name;
        const auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                      [&](const Key& k) { return name == QLatin1String(k.name); });
        // An unknown element is skipped with its children, so that the loop goes on with its next
        // sibling.
        if (key == std::end(kKeys))
            xml.skipCurrentElement();
        else
            key->set(card, xml.readElementText(QXmlStreamReader::SkipChildElements));
    }
}

} // namespace AuxSendCardXml
