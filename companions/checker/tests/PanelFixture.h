#pragma once

#include "CheckProcess.h"
#include "FakeProbeBackend.h"
#include "RecordingDialogs.h"
#include "TestApplication.h"
#include "ToolsListPanel.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class ItemEntry;

// A checker window over the fake probes, with a temporary home (whose documents
// folder holds the flag files) and runtime folder (for the player's socket).
class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString documents() const { return home_.filePath(QStringLiteral("Documents")); }
    QString runtimeFolder() const { return runtime_.path(); }
    void touchDocument(const QString& name);
    // Leaves exactly these of "0.kvjudg" .. "2.kvjudg" in the documents folder.
    void useLanguageFiles(const QStringList& names);
    // Builds the window the way the program does: listening, shown, checked once.
    void openPanel(IProbeBackend* backend = nullptr);
    ItemEntry* row(int kind) const;
    // A point in the picture of a row's button, in the list's coordinates.
    QPoint buttonPoint(int kind) const;

    FakeProbeBackend backend_;
    dialogs::RecordingDialogs dialogs_;
    std::unique_ptr<CheckProcess> checks_;
    std::unique_ptr<ToolsListPanel> panel_;

private:
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QByteArray previousHome_;
    QByteArray previousConfig_;
    QByteArray previousRuntime_;
};
