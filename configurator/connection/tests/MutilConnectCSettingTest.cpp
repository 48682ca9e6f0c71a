#include "MutilConnectCSetting.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

// The connection element as a parameter file holds it, read and written back.
QString roundTrip(const QString& content, int* screens = nullptr)
{
    MutilConnectCSetting editor;
    QXmlStreamReader reader("<MutilConnection>" + content + "</MutilConnection>");
    reader.readNextStartElement();
    editor.loadFromXml(&reader);
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    if (screens)
        *screens = editor.screenCount();
    QString written;
    QXmlStreamWriter writer(&written);
    writer.writeStartElement("MutilConnection");
    editor.saveToXml(&writer);
    writer.writeEndElement();
    return written;
}

} // namespace

TEST(MutilConnectCSettingTest, ScreenConnectionsAreWrittenBackAsTheyWereRead)
{
    const QString screens =
        "<Connection><connectType>1</connectType>"
        "<StandaedCSetting><Row index=\"0\">1 2 3</Row></StandaedCSetting>"
        "<ComplexCSetting/></Connection>"
        "<Connection><connectType>2</connectType><StandaedCSetting/>"
        "<ComplexCSetting><Box x=\"0\" y=\"64\">a&amp;b</Box></ComplexCSetting></Connection>";
    int count = 0;
    const QString written = roundTrip("<DisPlayConnect>1</DisPlayConnect><ScreenCount>2</ScreenCount>" + screens, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(written, "<MutilConnection><DisPlayConnect>1</DisPlayConnect><ScreenCount>2</ScreenCount>" + screens +
                           "</MutilConnection>");
}

TEST(MutilConnectCSettingTest, UnknownChildrenAreSkippedAndAnEmptyMapStaysEmpty)
{
    EXPECT_EQ(roundTrip("<Other><Connection/></Other>"),
              "<MutilConnection><DisPlayConnect>0</DisPlayConnect><ScreenCount>0</ScreenCount></MutilConnection>");
}
