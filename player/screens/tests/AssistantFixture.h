#pragma once

#include "AssistantFile.h"
#include "AssistantTestHost.h"
#include "ScreenAssitant.h"
#include "ScreenFixture.h"
#include "TestPictures.h"

#include <QFile>
#include <QTemporaryDir>

// Two screens of 200 x 100 on a manual engine: screen 1 shows the quadrant
// picture, screen 2 plain yellow. A temporary HOME holds the data folder.
class AssistantFixture : public ScreenFixture {
protected:
    AssistantFixture() : ScreenFixture(2)
    {
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        host.playing = true; // frames then show the engine's picture only
        host.devices[0]->setPickPixmap(&screen1Picture_);
        host.devices[1]->setPickPixmap(&screen2Picture_);
    }
    ~AssistantFixture() override
    {
        ScreenAssitant::destroyInstance();
        for (DisplayDevice* device : host.devices)
            device->resetPickPixmap();
        qputenv("HOME", oldHome_);
    }

    ScreenAssitant& manager() { return *ScreenAssitant::instance(assistantHost); }

    // One frame period: every screen draws and hands its picture to its assistants.
    void deliverFrame() { engine.advance(40); }

    Quadrants shown(int position) { return quadrantsOf(manager().frame(position)->grab().toImage()); }

    static void writeFile(const QByteArray& bytes)
    {
        QFile file(AssistantFile::path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray fileBytes()
    {
        QFile file(AssistantFile::path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int assistantsOf(int screen) { return host.devices[screen - 1]->assistants().count(); }

    AssistantTestHost assistantHost{host, &global};

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
    FixedPicture screen1Picture_{quadrantPicture({kViewWidth, kViewHeight})};
    FixedPicture screen2Picture_{plainPicture({kViewWidth, kViewHeight}, kYellow)};
};

// An "AssiatantData" element with the eight fields in the file's order.
inline QByteArray assistantElement(int id, int x, int y, int width, int height, int screen, int rotate, int discounted)
{
    return QStringLiteral("<AssiatantData><assistantID>%1</assistantID><X>%2</X><Y>%3</Y><Width>%4</Width>"
                          "<Height>%5</Height><mainLedID>%6</mainLedID><rotate>%7</rotate>"
                          "<discounted>%8</discounted></AssiatantData>")
        .arg(id).arg(x).arg(y).arg(width).arg(height).arg(screen).arg(rotate).arg(discounted)
        .toUtf8();
}

inline QByteArray assistantsFile(const QByteArray& elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE led>\n<led version=\"1.0\">" + elements + "</led>\n";
}
