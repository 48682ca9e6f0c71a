/*
 * Common ground for the project tests: a message engine on a manual clock, a registered system
 * root and a temporary folder for files. The fixture starts the engine before a test body runs and
 * shuts it down afterwards. The helper that adds materials fills a window with whatever the
 * factory can make, so saving and copying are tried on many kinds at once.
 */
#pragma once

#include "project/tests/ProjectModel.h"

#include "ManualClock.h"
#include "MaterialFactory.h"
#include "MessageEngine.h"
#include "playback/Act.h"
#include "playback/ActContent.h"
#include "playback/Background.h"
#include "playback/Material.h"
#include "records/MaterialBase.h"
#include "table/TablePicture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

inline std::string numbered(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

// Every kind the factory makes so far, each with a record set apart from its defaults.
inline int addEveryKind(ActContent& window, const std::string& prefix)
{
    int made = 0;
    // Tries the numbers 0 to 64 and skips those without a kind, so a kind added in this range
    // joins the tests by itself.
    for (unsigned type = 0; type <= 64; ++type) {
        Material* material = createMaterial(type);
        if (!material)
            continue;
        MaterialBase& base = material->data();
        base.itemtype = static_cast<int>(type);
        base.uid = prefix + "-m" + std::to_string(type);
        base.name = "素材 " + std::to_string(type);
        // Differs by kind, 4011 for type 11, so values swapped between materials would show.
        base.MidAnimationTime = 4000 + static_cast<int>(type);
        base.EnterAnimationType = 3;
        // Kinds derived from TablePicture have a second record, which is filled here too.
        if (auto* pages = dynamic_cast<TablePicture*>(material)) {
            TableData& d = pages->data();
            d.imgList = {"页/1.png", "页/2.png"};
            d.stripImgList = {"条/0.png"};
            d.RTFpath = "文/a.rtf";
            d.freezeHeader = true;
            d.headerHeight = 40;
        }
        window.addMaterial(material);
        ++made;
    }
    return made;
}

class ProjectFixture : public ::testing::Test {
protected:
    ProjectFixture() : engine(clock) { engine.init(0); }
    ~ProjectFixture() override { engine.shutdown(); }

    QString path(const QString& name) const { return dir.path() + "/" + name; }

    // Gives an empty array for an unreadable file as well as for an empty one.
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeBytes(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        // A failure here leaves only this helper; the calling test goes on, marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    ProjectRoot root;
    QTemporaryDir dir;
    ManualClock clock{2'200'000'000}; // 2039
    // Declared after the clock it refers to, so it is built later and destroyed earlier.
    MessageEngine engine;
};
