#include "video/SoundDevices.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace SoundDevices {

namespace {

// The kernel lists each card as " 0 [PCH            ]: HDA-Intel - ..." and none
// as "--- no soundcards ---".
bool listsACard(const QString& cardList)
{
    QFile file(cardList);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression card(QStringLiteral("^\\s*\\d+\\s+\\["), QRegularExpression::MultilineOption);
    return card.match(QString::fromLocal8Bit(file.readAll())).hasMatch();
}

} // namespace

bool anyPresent(const Places& places)
{
    if (listsACard(places.cardList) || !places.pulseServer.isEmpty())
        return true;
    return !places.runtimeFolder.isEmpty() && QFileInfo::exists(places.runtimeFolder + QStringLiteral("/pulse/native"));
}

} // namespace SoundDevices
