#pragma once

#include <QString>

// The editor's titles, tips and messages by their numbers 5000..5017, in English
// (language 0) or Chinese (any other language). The Chinese texts are a Qt
// translation built into the library and loaded on first use.
namespace EditorStrings {

enum Id {
    ClosePrompt = 5000,
    TipOpen = 5001, // 5001..5010: the tool tips of the ten buttons
    TipSave,
    TipTextColour,
    TipBackColour,
    TipBold,
    TipItalic,
    TipUnderline,
    TipAlignLeft,
    TipAlignCentre,
    TipAlignRight,
    LongTextWarning = 5011,
    InformationTitle = 5012,
    WindowTitle = 5013,
    FileFilter = 5014,
    ClosePromptTitle = 5015,
    LineSpacingLabel = 5016,
    SaveFailed = 5017,
};

QString text(int id, int language);

} // namespace EditorStrings
