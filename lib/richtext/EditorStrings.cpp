/*
 * Looks up an editor text in two steps: the number selects an English literal, and for a language
 * other than 0 that literal is the key into a Qt translation held in the resources. The translator
 * is created on the first request for a translated text and shared from then on. English therefore
 * serves both as a language of its own and as the fallback.
 */
#include "EditorStrings.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP lines below: the macro only marks a literal for
// Qt's extraction tool, and the lookup matches context and source together.
const char* const kContext = "StyledTextBox";

const char* sourceText(int id)
{
    switch (id) {
    case EditorStrings::ClosePrompt: return QT_TRANSLATE_NOOP("StyledTextBox", "The text has changed. Save it before closing?");
    case EditorStrings::TipOpen: return QT_TRANSLATE_NOOP("StyledTextBox", "Open an RTF file");
    case EditorStrings::TipSave: return QT_TRANSLATE_NOOP("StyledTextBox", "Save the text and its pictures");
    case EditorStrings::TipTextColour: return QT_TRANSLATE_NOOP("StyledTextBox", "Text colour");
    case EditorStrings::TipBackColour: return QT_TRANSLATE_NOOP("StyledTextBox", "Background colour");
    case EditorStrings::TipBold: return QT_TRANSLATE_NOOP("StyledTextBox", "Bold");
    case EditorStrings::TipItalic: return QT_TRANSLATE_NOOP("StyledTextBox", "Italic");
    case EditorStrings::TipUnderline: return QT_TRANSLATE_NOOP("StyledTextBox", "Underline");
    case EditorStrings::TipAlignLeft: return QT_TRANSLATE_NOOP("StyledTextBox", "Align left");
    case EditorStrings::TipAlignCentre: return QT_TRANSLATE_NOOP("StyledTextBox", "Centre");
    case EditorStrings::TipAlignRight: return QT_TRANSLATE_NOOP("StyledTextBox", "Align right");
    case EditorStrings::LongTextWarning: return QT_TRANSLATE_NOOP("StyledTextBox", "The text is long: the preview may follow slowly.");
    case EditorStrings::InformationTitle: return QT_TRANSLATE_NOOP("StyledTextBox", "Information");
    case EditorStrings::WindowTitle: return QT_TRANSLATE_NOOP("StyledTextBox", "Rich text editor");
    case EditorStrings::FileFilter: return QT_TRANSLATE_NOOP("StyledTextBox", "Rich text (*.rtf);;All files (*)");
    case EditorStrings::ClosePromptTitle: return QT_TRANSLATE_NOOP("StyledTextBox", "Close the editor");
    case EditorStrings::LineSpacingLabel: return QT_TRANSLATE_NOOP("StyledTextBox", "Line spacing");
    case EditorStrings::SaveFailed: return QT_TRANSLATE_NOOP("StyledTextBox", "The file could not be saved.");
    default: return "";
    }
}

// Shared by every editor of the process, like the language library it stands for.
const QTranslator& chineseTranslator()
{
    // Never deleted, so references to it stay valid until the process ends. If the file does not
    // load, the translator has no entries and text() returns English.
    static QTranslator* translator = [] {
        auto* loaded = new QTranslator;
        loaded->load(QStringLiteral(":/richtext/styledtextbox_zh.qm"));
        return loaded;
    }();
    return *translator;
}

} // namespace

QString EditorStrings::text(int id, int language)
{
    const char* source = sourceText(id);
    if (language == 0)
        return QString::fromUtf8(source);
    const QString translated = chineseTranslator().translate(kContext, source);
    // translate() yields an empty string for a source it does not know.
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
