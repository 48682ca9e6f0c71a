/*
 * Gives a test its own home and runtime folder by pointing HOME, XDG_CONFIG_HOME and
 * XDG_RUNTIME_DIR at temporary folders, then builds the checker window inside them and puts the
 * variables back at the end.
 */
#include "PanelFixture.h"

#include "ItemEntry.h"
#include "ToolsListview.h"

#include <QFile>

void PanelFixture::SetUp()
{
    ensureApplication<QApplication>();
    previousHome_ = qgetenv("HOME");
    previousConfig_ = qgetenv("XDG_CONFIG_HOME");
    previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    QDir().mkpath(documents());
}

void PanelFixture::TearDown()
{
    // The panel was built on a reference to *checks_, so it has to go first.
    panel_.reset();
    checks_.reset();
    qputenv("HOME", previousHome_);
    qputenv("XDG_CONFIG_HOME", previousConfig_);
    qputenv("XDG_RUNTIME_DIR", previousRuntime_);
}

void PanelFixture::touchDocument(const QString& name)
{
    QFile file(QDir(documents()).filePath(name));
    file.open(QIODevice::WriteOnly);
}

void PanelFixture::useLanguageFiles(const QStringList& names)
{
    for (int language = 0; language < 3; ++language)
        QFile::remove(QDir(documents()).filePath(QStringLiteral("%1.kvjudg").arg(language)));
    for (const QString& name : names)
        touchDocument(name);
}

// A null backend selects the fixture's fake one. The ASSERT leaves only this function when
// listening fails: the window is then neither shown nor checked.
void PanelFixture::openPanel(IProbeBackend* backend)
{
    checks_ = std::make_unique<CheckProcess>(backend ? *backend : backend_, dialogs_);
    panel_ = std::make_unique<ToolsListPanel>(*checks_);
    ASSERT_TRUE(panel_->listenForPlayer());
    panel_->show();
    panel_->runChecks();
}

ItemEntry* PanelFixture::row(int kind) const
{
    return static_cast<ItemEntry*>(panel_->list()->item(kind));
}

QPoint PanelFixture::buttonPoint(int kind) const
{
    const QRect rect = panel_->list()->itemRect(kind);
    // Row 1 is QRect(0, 34, 751, 34), so its bottom is 67 and the point is (663, 53).
    return QPoint(rect.left() + 663, rect.bottom() - 14);
}
