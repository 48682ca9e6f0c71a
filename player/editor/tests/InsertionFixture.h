#pragma once

#include "PaneFixture.h"
#include "RecordingDialogs.h"
#include "SystemClock.h"
#include "TestFiles.h"
#include "playback/Material.h"
#include "runtime/ElementWalk.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// The pane with recorded dialogs, the manual clock and a folder for media files;
// the home folder is a temporary one so that the data folder stays inside it.
// Screen "LED" holds one act with one window, `window`, which is the edited one.
class InsertionFixture : public PaneFixture {
protected:
    InsertionFixture()
    {
        qputenv("HOME", home.path().toUtf8());
        dialogs().shown.clear();
        dialogs().filesAnswers.clear();
        dialogs().fileAnswers.clear();
        pane->setDialogs(dialogs());
        pane->setClock(clock);
        led = addScreen("led-uid", "LED", 1);
        act = addAct(*led, false, "a1", "Act");
        window = addWindow(*act, "w1", "Window", 7);
        window->data().width = 320;
        window->data().height = 96;
        mainWindow->selectScreenByIndex(0);
        pane->clearAttributePanels();
        pane->setCurrentAct(act);
        pane->setCurrentWindow(window);
    }

    ~InsertionFixture() override { pane->setClock(SystemClock::instance()); }

    // Outlives the pane's use of it: the pane is the main window's, which every test shares.
    static dialogs::RecordingDialogs& dialogs()
    {
        static dialogs::RecordingDialogs recording;
        return recording;
    }

    QString file(const QString& name, const QByteArray& content = "data") const
    {
        const QString path = media.filePath(name);
        writeFileBytes(path, content);
        return path;
    }

    QString picture(const QString& name) const
    {
        const QString path = media.filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path, "PNG");
        return path;
    }

    static std::vector<Material*> materialsOf(ActContent* content) { return childrenOf(*content); }

    static int warnings(const QString& title)
    {
        int count = 0;
        for (const auto& shown : dialogs().shown)
            count += shown.kind == dialogs::RecordingDialogs::Kind::Warning && shown.title == title;
        return count;
    }

    // Runs action while the next modal dialog is closed as soon as it shows; the
    // dialog's title and its label_content text, if any, are kept.
    void closingModal(const std::function<void()>& action, int result = QDialog::Rejected)
    {
        QTimer::singleShot(0, [this, result] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            modalTitle = dialog->windowTitle();
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("label_content")))
                modalText = label->text();
            dialog->done(result);
        });
        action();
    }

    QTemporaryDir home;
    QTemporaryDir media;
    DisplayDevice* led = nullptr;
    Act* act = nullptr;
    ActContent* window = nullptr;
    QString modalTitle;
    QString modalText;
};
