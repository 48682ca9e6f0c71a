#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

class ActContent;

// The program editor's commands that the main window passes on unchanged: the
// menu, the P7 bar and the output window's menu reach the editor only through the
// main window. The add operations without a material ask the operator for the content.
class IEditorCommands {
public:
    virtual ~IEditorCommands() = default;

    virtual void addFragmentFromMain() = 0;
    virtual void addMutilMediaWindow() = 0;
    virtual void addSimpleTextWindow() = 0;
    virtual void addColoredTextWindow() = 0;
    virtual void createTopTransparentFragment() = 0;
    virtual void createTopWindow() = 0;
    virtual void addTopSimpleTextWindow() = 0;
    virtual void addTopColoredTextWindow() = 0;

    virtual void slotAddSimpleTextFile() = 0;
    virtual void slotAddColoredText() = 0;
    virtual void slotInsertMultipleLineText() = 0;
    virtual void slotAddImageFile() = 0;
    virtual void slotAddVideo() = 0;
    virtual void slotAddFlashFile() = 0;
    virtual void slotAddGif() = 0;
    virtual void slotAddClock() = 0;
    virtual void slotAddTiming() = 0;
    virtual void slotAddWeather() = 0;
    virtual void slotAddCamera() = 0;
    virtual void slotAddDesktop() = 0;
    virtual void slotInsertDocument() = 0;
    virtual void slotAddTable() = 0;
    virtual void slotInsertPPt() = 0;
    virtual void slotInsertExcel() = 0;

    // True when the first act (of the program, or of the template acts) started on
    // the current screen.
    virtual bool playFirstAct() = 0;
    virtual bool playFirstTempletAct() = 0;
    // False, after the editor's own warning, when no office suite is found.
    virtual bool checkOfficeInstalled() = 0;
    virtual bool hasCameraItem(ActContent* window) = 0;
    // The rich-text editor's new multi-line text, with its two line lists and colour.
    virtual void slotNewMultiLineText(const QString& text, const QStringList& lines1, const QStringList& lines2,
                                      QRgb colour) = 0;
    // The window editor's remove-item and add-weather buttons.
    virtual void setRemoveItemButtonDisabled(bool disabled) = 0;
};
