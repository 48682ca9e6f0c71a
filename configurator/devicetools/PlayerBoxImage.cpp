/*
 * Sorts image files by name and boxes by version text, using plain text tests without opening a
 * file.
 */
#include "PlayerBoxImage.h"

#include <QFileInfo>
#include <QStringList>

namespace PlayerBoxImage {

namespace {

constexpr int kOldSecond = 2;
constexpr int kOldThird = 31;
constexpr int kNewSecond = 3;
constexpr int kNewThird = 35;

} // namespace

// The tests are case-sensitive and the first match wins: "KV-W1-PARA.tar" gives 51 and "/home",
// while a name with "-APP" and "KV-W" gives 1 even if it also contains ".so".
Kind kindOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const auto has = [&name](const char* text) { return name.contains(QLatin1String(text)); };
    if (has("-APP") && has("KV-W"))
        return {1, QStringLiteral("/root")};
    if (has("-FIRMWAER") && has("KV-W"))
        return {17, QStringLiteral("/root")};
    if (has("-PARA") && has("KV-W1"))
        return {51, QStringLiteral("/home")};
    if (has(".so"))
        return {34, QStringLiteral("/usr/lib")};
    return {};
}

bool runsNewFirmware(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    const bool complete = parts.size() >= 3;
    const int second = complete ? parts.at(1).toInt() : kOldSecond;
    const int third = complete ? parts.at(2).toInt() : kOldThird;
    return second >= kNewSecond || third >= kNewThird;
}

QString fileFilter(bool newFirmware)
{
    return newFirmware ? QStringLiteral("Image Files (*.tar)") : QStringLiteral("Image Files (*.tar *.so.*)");
}

} // namespace PlayerBoxImage
