#pragma once

#include "NoticeSettingWidget.h"
#include "PixelForgeLibrary.h"
#include "RecordingDialogs.h"
#include "overlay/NotifyData.h"

#include <QComboBox>
#include <QLibrary>

#include <gtest/gtest.h>

#include <memory>

// The notice window on a 1920 x 1080 screen, editing a record of its own, with a
// stand-in renderer for OpenGL 3.30 and recording choosers.
class NoticeFixture : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;

    NoticeFixture()
    {
        qRegisterMetaType<NotifyData*>("NotifyData*"); // as the main window does, for the signal spies
        EXPECT_TRUE(PixelForgeLibrary::load(renderer_, QStringLiteral(STAND_IN_RENDERER_330), exports_));
        window = std::make_unique<NoticeSettingWidget>(nullptr, kScreenWidth, kScreenHeight, exports_);
        window->setDialogs(dialogs);
        window->setNotifyData(&record);
    }

    template <typename T>
    T* child(const char* name)
    {
        auto* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The operator picks the entry holding value, as from the drop-down list.
    void choose(const char* boxName, int value)
    {
        auto* box = child<QComboBox>(boxName);
        const int index = box->findData(value);
        ASSERT_GE(index, 0) << boxName << ' ' << value;
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    QLibrary renderer_;
    PixelForgeLibrary::Exports exports_;
    dialogs::RecordingDialogs dialogs;
    NotifyData record;
    std::unique_ptr<NoticeSettingWidget> window;
};
