/*
 * Keeps one rich-text document and carries it between an RTF file, an editor window, a live
 * preview and BMP pictures. The window shows document_ itself, so edits need no copying back. Its
 * signals raise flags and note positions, which timerTick later turns into a preview render, tool
 * bar updates and a colour correction; the formatting methods raise the same flags. A save writes
 * the RTF and then renders the pictures from the document in memory. editorDestroyed ends the
 * cycle: it drops the window from the shared table and reports to the callback.
 */
#include "StyledTextBox.h"

#include "BmpWriter.h"
#include "EditorDialogs.h"
#include "EditorStrings.h"
#include "ReadableColour.h"
#include "RichTextPrinter.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "StyledTextEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The open editor windows and their objects; GUI thread only.
QHash<const QWidget*, StyledTextBox*>& editorTable()
{
    static QHash<const QWidget*, StyledTextBox*> table;
    return table;
}

constexpr int kToolbarHeight = 36;

} // namespace

StyledTextBox::StyledTextBox()
    : document_(std::make_unique<QTextDocument>()), dialogs_(std::make_shared<QtEditorDialogs>())
{
}

StyledTextBox::StyledTextBox(const StyledTextBox& other) : StyledTextBox()
{
    copySettings(other);
}

StyledTextBox& StyledTextBox::operator=(const StyledTextBox& other)
{
    if (this != &other)
        copySettings(other);
    return *this;
}

StyledTextBox::~StyledTextBox()
{
    if (editor_) {
        // The callback is dropped first because deleting the window calls editorDestroyed, which
        // would report to it. The window goes here, in the body, while document_, which its
        // control shows, still exists.
        doneCallback_ = nullptr;
        delete editor_.data();
    }
}

// Leaves the window, the picture writer, the caret positions and the pending timer flags as they
// are, except contentChanged_, so that the next preview redraw renders the new text.
void StyledTextBox::copySettings(const StyledTextBox& other)
{
    std::unique_ptr<QTextDocument> text(other.document_->clone());
    // The control must be moved to the clone before the assignment below destroys the document it
    // is showing.
    if (editor_)
        editor_->richEdit()->setDocument(text.get());
    document_ = std::move(text);
    dialogs_ = other.dialogs_;
    parentWindow_ = other.parentWindow_;
    doneCallback_ = other.doneCallback_;
    previewMode_ = other.previewMode_;
    rtfPath_ = other.rtfPath_;
    stripFiles_ = other.stripFiles_;
    pageFiles_ = other.pageFiles_;
    targetSurface_ = other.targetSurface_;
    targetRect_ = other.targetRect_;
    docPicture_ = other.docPicture_;
    docRect_ = other.docRect_;
    fixPasteColour = other.fixPasteColour;
    colourDistance = other.colourDistance;
    modified_ = other.modified_;
    saved_ = other.saved_;
    textColour_ = other.textColour_;
    backColour_ = other.backColour_;
    units_ = other.units_;
    transparent_ = other.transparent_;
    currentLanguage_ = other.currentLanguage_;
    contentChanged_ = true;
}

QWidget* StyledTextBox::open_edit_dlg(const QString& path, bool previewMode, quint32 backColour,
                                      DoneCallback callback, QWidget* parent)
{
    if (editor_ || editorTable().size() >= kMaxEditors)
        return nullptr;
    previewMode_ = previewMode;
    saved_ = false;
    parentWindow_ = parent;
    rtfPath_ = path;
    GET_SCREEN_DC_INFO();

    auto* editor = new StyledTextEditor(*this, currentLanguage_, parent);
    // Made now, so that its frame counts where it is placed.
    editor->winId();
    editor->resizeWithinDesktop(QSize(808, 480));
    editor->move(-5000, -5000);
    // A callback of an earlier preview never fires for a later window.
    doneCallback_ = previewMode ? std::move(callback) : DoneCallback();
    if (previewMode)
        editor->centreInDesktop();
    editorTable().insert(editor, this);
    // Until editor_ is set, auto_fit_wm_size returns at once, so the resizing above laid nothing
    // out and the call below does it.
    editor_ = editor;
    auto_fit_wm_size();

    // Each window starts from its own file: one that cannot be read leaves the text
    // empty rather than showing (and later saving) what an earlier window held.
    document_->clear();
    const long characters = load_rtf_file(rtfPath_);
    init_formview_control();
    // The load gives -1 for an unreadable file and 0 for one without text; in both cases
    // backColour_ keeps its earlier value instead of the one passed in.
    if (characters > 0)
        backColour_ = backColour;
    applyBackColour();
    // closeRequested takes an available undo step as an unsaved change, so whatever loading and
    // formatting left on the stack must go before the operator starts.
    document_->clearUndoRedoStacks();

    editor->show();
    richEdit()->setFocus();
    return editor;
}

void StyledTextBox::changeEditLanguage(int lang)
{
    currentLanguage_ = lang;
}

void StyledTextBox::setPreviewTarget(const QRect& targetRect, QImage* targetSurface)
{
    targetRect_ = targetRect;
    targetSurface_ = targetSurface;
    set_richedit_rect(targetRect.width());
    if (previewMode_) {
        needRedraw_ = true;
        // The text is laid out at the area's width: what was rendered before is stale.
        contentChanged_ = true;
    }
}

StyledTextBox* StyledTextBox::getPtrClassByHWND(const QWidget* editorWindow)
{
    return editorTable().value(editorWindow, nullptr);
}

QWidget* StyledTextBox::editorWindow() const
{
    return editor_.data();
}

QTextEdit* StyledTextBox::richEdit() const
{
    return editor_ ? editor_->richEdit() : nullptr;
}

void StyledTextBox::setDialogs(std::shared_ptr<EditorDialogs> dialogs)
{
    dialogs_ = std::move(dialogs);
}

long StyledTextBox::load_rtf_file(const QString& path)
{
    if (!RtfReader::readFile(path, *document_))
        return -1;
    return get_rich_txt_total_chars();
}

long StyledTextBox::save_rtf_file(const QString& path)
{
    if (!RtfWriter::writeFile(*document_, path)) {
        dialogs_->inform(editor_, EditorStrings::text(EditorStrings::InformationTitle, currentLanguage_),
                         EditorStrings::text(EditorStrings::SaveFailed, currentLanguage_));
        return -1;
    }
    saved_ = true;
    return get_rich_txt_total_chars();
}

long StyledTextBox::get_rich_txt_total_chars() const
{
    // Without the closing paragraph mark every document has.
    return document_->characterCount() - 1;
}

QTextCharFormat StyledTextBox::selectionFormat() const
{
    QTextEdit* edit = richEdit();
    if (!edit)
        return QTextCharFormat();
    const QTextCursor selection = edit->textCursor();
    if (!selection.hasSelection())
        return edit->currentCharFormat();
    // The format of the selection's first character, as the control reports it.
    QTextCursor first(document_.get());
    // QTextCursor::charFormat describes the character before the position, so a selection from 4
    // to 9 is read at 5 to get the format of the character at 4. Reading at 4 would give the one
    // before the selection.
    first.setPosition(selection.selectionStart() + 1);
    return first.charFormat();
}

// Changes just the properties set in format. Without a selection they apply to what is typed next
// at the caret.
void StyledTextBox::mergeSelectionFormat(const QTextCharFormat& format)
{
    if (QTextEdit* edit = richEdit())
        edit->mergeCurrentCharFormat(format);
    formatChanged();
}

void StyledTextBox::formatChanged()
{
    needRedraw_ = true;
    contentChanged_ = true;
}

void StyledTextBox::set_char_format()
{
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    mergeSelectionFormat(plain);
}

void StyledTextBox::set_char_format_font(const QString& face)
{
    QTextCharFormat format;
    format.setFontFamily(face.isEmpty() ? StyledTextEditor::defaultFace() : face);
    mergeSelectionFormat(format);
}

void StyledTextBox::set_char_format_size(int points)
{
    QTextCharFormat format;
    // Twenty twips make a point: 240 twips from units_ become a size of 12.0. get_char_format
    // makes the opposite conversion before showing the size.
    format.setFontPointSize(units_.twipsForPoints(points) / 20.0);
    mergeSelectionFormat(format);
}

void StyledTextBox::set_char_format_bold()
{
    QTextCharFormat format;
    // The first selected character decides for the whole selection: if it is bold, all of it turns
    // normal, else all of it turns bold. Italic and underline toggle the same way.
    format.setFontWeight(selectionFormat().fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
    mergeSelectionFormat(format);
}

void StyledTextBox::set_char_format_I()
{
    QTextCharFormat format;
    format.setFontItalic(!selectionFormat().fontItalic());
    mergeSelectionFormat(format);
}

void StyledTextBox::set_char_format_U()
{
    QTextCharFormat format;
    format.setFontUnderline(!selectionFormat().fontUnderline());
    mergeSelectionFormat(format);
}

void StyledTextBox::set_char_format_color()
{
    QTextCharFormat format;
    format.setForeground(QColor::fromRgb(textColour_));
    mergeSelectionFormat(format);
}

// Can change the text besides showing its face and size: with fixPasteColour on, a replacement
// returned by readableTextColour goes into textColour_ and onto the selection.
void StyledTextBox::get_char_format()
{
    const QTextCharFormat format = selectionFormat();
    if (editor_)
        editor_->showCharFormat(format.fontFamily(), units_.pointsForTwips(qRound(format.fontPointSize() * 20.0)));
    if (!fixPasteColour)
        return;
    // Text without a colour of its own shows black.
    const quint32 colour = format.hasProperty(QTextFormat::ForegroundBrush)
        ? format.foreground().color().rgb() & 0xFFFFFFu
        : 0u;
    if (const auto readable = readableTextColour(colour, backColour_, colourDistance)) {
        textColour_ = *readable;
        set_char_format_color();
    }
}

void StyledTextBox::set_align_mode(int mode)
{
    if (QTextEdit* edit = richEdit())
        edit->setAlignment(mode == 2 ? Qt::AlignRight : mode == 3 ? Qt::AlignHCenter : Qt::AlignLeft);
    formatChanged();
}

void StyledTextBox::set_line_space(int spacingValue)
{
    if (QTextEdit* edit = richEdit()) {
        QTextBlockFormat format;
        // A value of 18 means 18 / 20 of a line, or 90 percent. The merge leaves other paragraph
        // properties, such as the alignment, alone.
        format.setLineHeight(TextUnits::lineHeightPercent(spacingValue), QTextBlockFormat::ProportionalHeight);
        edit->textCursor().mergeBlockFormat(format);
    }
    formatChanged();
}

// Looks at the paragraph holding the caret, even when several are selected. A height that is not
// proportional, or no window, counts as 100 percent.
int StyledTextBox::get_line_space() const
{
    QTextEdit* edit = richEdit();
    const QTextBlockFormat format = edit ? edit->textCursor().blockFormat() : QTextBlockFormat();
    const double percent = format.lineHeightType() == QTextBlockFormat::ProportionalHeight ? format.lineHeight() : 100.0;
    return TextUnits::spacingValueForPercent(percent);
}

void StyledTextBox::button2_click_func()
{
    if (const auto chosen = dialogs_->chooseColour(editor_, textColour_))
        textColour_ = *chosen;
    set_char_format_color();
}

void StyledTextBox::button3_click_func()
{
    if (const auto chosen = dialogs_->chooseColour(editor_, backColour_)) {
        // The document's undo stack knows nothing of the background, so modified_ is what makes
        // closeRequested ask.
        modified_ = true;
        // Black is the transparent colour of the screens: opaque black is kept apart.
        backColour_ = (*chosen == 0 && !transparent_) ? 0x010101u : *chosen;
    }
    applyBackColour();
    formatChanged();
}

// The chosen file just supplies text: rtfPath_ is kept, so a later save goes to the file the
// window was opened on. Hence a successful load counts as a change.
void StyledTextBox::button10_click_func()
{
    const QString file =
        dialogs_->chooseFileToOpen(editor_, EditorStrings::text(EditorStrings::FileFilter, currentLanguage_));
    if (!file.isEmpty() && load_rtf_file(file) != -1)
        modified_ = true;
    formatChanged();
}

void StyledTextBox::setTM(int transparentMode)
{
    transparent_ = transparentMode != 0;
    if (transparent_) {
        backColour_ = 0;
        applyBackColour();
        modified_ = true;
    }
}

void StyledTextBox::applyBackColour()
{
    if (editor_)
        editor_->showBackColour(backColour_);
}

void StyledTextBox::GET_SCREEN_DC_INFO()
{
    units_ = TextUnits::ofScreen();
}

void StyledTextBox::auto_fit_wm_size()
{
    if (!editor_)
        return;
    const QSize client = editor_->size();
    editor_->toolbar()->setGeometry(0, 0, client.width(), kToolbarHeight);
    // A text wider than the window scrolls sideways.
    richEdit()->setGeometry(0, kToolbarHeight, client.width(), client.height() - kToolbarHeight);
    set_richedit_rect(targetRect_.width());
}

void StyledTextBox::set_richedit_rect(int width)
{
    QTextEdit* edit = richEdit();
    if (!edit)
        return;
    if (width > 0) {
        edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
        edit->setLineWrapColumnOrWidth(width - 2);
        // Widening can lead through resizeEvent and auto_fit_wm_size back here. An area 800 wide
        // wraps at 798 and asks for a window of 900, after which this test fails; on a narrower
        // desktop the repeated resize changes nothing.
        if (editor_->width() < width + 100) {
            editor_->resizeWithinDesktop(QSize(width + 100, editor_->height()));
            if (previewMode_)
                editor_->moveIntoDesktop();
        }
    } else {
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
    }
    edit->viewport()->update();
}

// Gives the caret the format chosen in the tool bar. Nothing is selected after loading, so the
// loaded text keeps its own formats.
void StyledTextBox::init_formview_control()
{
    set_char_format();
    set_char_format_font(editor_ ? editor_->selectedFace() : QString());
    set_char_format_size(editor_ ? editor_->selectedSize() : StyledTextEditor::kDefaultSize);
    set_char_format_color();
    needRedraw_ = true;
    contentChanged_ = true;
}

// ---- pictures

void StyledTextBox::save_rtf_to_image(const QString& rtfPath)
{
    const QFileInfo rtf(rtfPath);
    const QString name = rtf.completeBaseName();
    // A name of dots would put the pictures, and the deletions, outside the RTF's folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        pageFiles_.clear();
        stripFiles_.clear();
        return;
    }
    const QString pictureFolder = rtf.dir().filePath(name) + QLatin1Char('/');
    const QString pageFolder = pictureFolder + QStringLiteral("Common/");
    const QString stripFolder = pictureFolder + QStringLiteral("MoveUpConnect/");
    QDir().mkpath(pageFolder);
    QDir().mkpath(stripFolder);
    if (!QFileInfo(pictureFolder).isDir())
        return;
    if (QFileInfo(pageFolder).isDir()) {
        // Numbering restarts at 0 with each save, so a shorter text would leave higher-numbered
        // pictures of an earlier one behind if the folder were not emptied first.
        removeInvalidImage(pageFolder);
        saveImage(pageFolder);
    }
    if (QFileInfo(stripFolder).isDir()) {
        removeInvalidImage(stripFolder);
        // Without an area there is no document picture: none of an earlier save is cut.
        create_Compatible_MEMDC(targetRect_.isEmpty() ? QRect() : get_rtf_scroll_rect2());
        print_doc_to_memdc();
        save_rtf_to_split_image(stripFolder);
    }
}

// Writes one picture of the area's size per page, from 0.bmp upwards. A page that cannot be
// written is left out of pageFiles_ and the rest still follow.
void StyledTextBox::saveImage(const QString& folder)
{
    if (!writer_)
        writer_ = std::make_unique<BmpWriter>();
    pageFiles_.clear();
    if (targetRect_.isEmpty())
        return;
    RichTextPrinter printer(*document_, targetRect_.width());
    const int pages = printer.pageCount(targetRect_.height());
    for (int n = 0; n < pages; ++n) {
        const QString name = QDir(folder).filePath(QString::number(n) + QStringLiteral(".bmp"));
        if (writer_->create(printer.page(n, targetRect_.size(), backColour_)) && writer_->writeFile(name))
            pageFiles_.append(name);
    }
}

void StyledTextBox::save_rtf_to_split_image(const QString& folder)
{
    if (!writer_)
        writer_ = std::make_unique<BmpWriter>();
    stripFiles_.clear();
    const int stripHeight = targetRect_.height();
    if (stripHeight <= 0 || !writer_->create(docPicture_))
        return;
    // A text 250 rows high with an area of 100 gives y = 0, 100 and 200, so three files, with 50
    // rows of text left for the last.
    for (int n = 0, y = 0; y < docRect_.height(); ++n, y += stripHeight) {
        const QString name = QDir(folder).filePath(QString::number(n) + QStringLiteral(".bmp"));
        if (writer_->writeStrip(name, stripHeight, n))
            stripFiles_.append(name);
    }
}

// Deletes every file directly in the folder, whatever its type, hidden and system files included;
// subfolders stay. Pass nothing but the picture folders.
void StyledTextBox::removeInvalidImage(const QString& folder)
{
    QDir pictures(folder);
    for (const QString& file : pictures.entryList(QDir::Files | QDir::Hidden | QDir::System))
        pictures.remove(file);
}

int StyledTextBox::getRichEditPageCount() const
{
    if (targetRect_.isEmpty())
        return 1;
    return RichTextPrinter(*document_, targetRect_.width()).pageCount(targetRect_.height());
}

int StyledTextBox::get_rtf_height() const
{
    return RichTextPrinter(*document_, targetRect_.width()).documentHeight();
}

QRect StyledTextBox::get_rtf_scroll_rect() const
{
    return QRect(0, 0, targetRect_.width(), qMax(targetRect_.height(), get_rtf_height()));
}

QRect StyledTextBox::get_rtf_scroll_rect2() const
{
    return QRect(0, 0, targetRect_.width(), get_rtf_height());
}

void StyledTextBox::create_Compatible_MEMDC(const QRect& rect)
{
    docRect_ = rect;
    docPicture_ = QImage(rect.size(), QImage::Format_RGB32);
    docPicture_.fill(QColor::fromRgb(backColour_));
}

void StyledTextBox::print_doc_to_memdc()
{
    if (docPicture_.isNull())
        return;
    RichTextPrinter(*document_, docRect_.width()).drawDocument(docPicture_);
}

int StyledTextBox::previewTop(int caretY, int scrollPosition, int pageCount, int targetHeight)
{
    // caretY counts from the top of the visible part, so adding the scroll position gives a
    // document row. Caret at 150, scrolled by 300, three pages and an area 100 high give 300 + 150
    // - 50 = 400; negative results become 0.
    const int top = (pageCount < 2 ? 0 : scrollPosition) + caretY - (targetHeight + 1) / 2;
    return qMax(0, top);
}

void StyledTextBox::copy_memdc_to_outdc()
{
    QTextEdit* edit = richEdit();
    if (!targetSurface_ || !edit)
        return;
    const int top = previewTop(edit->cursorRect().top(), edit->verticalScrollBar()->value(), getRichEditPageCount(),
                               targetRect_.height());
    QPainter painter(targetSurface_);
    // Filled first, since near the end of the text the picture can stop short of the area's
    // bottom.
    painter.fillRect(targetRect_, QColor::fromRgb(backColour_));
    painter.drawImage(targetRect_.topLeft(), docPicture_, QRect(QPoint(0, top), targetRect_.size()));
}

void StyledTextBox::redraw_dst_dc_inEditMode()
{
    if (!previewMode_)
        return;
    if (contentChanged_ && get_rich_txt_total_chars() > kLongText && !longTextWarned_) {
        // Set before the message opens, so a timer tick arriving while it shows does not open a
        // second one. contentChanged_ stays set for the next redraw.
        longTextWarned_ = true;
        dialogs_->inform(editor_, EditorStrings::text(EditorStrings::InformationTitle, currentLanguage_),
                         EditorStrings::text(EditorStrings::LongTextWarning, currentLanguage_));
        return;
    }
    if (!targetSurface_ || redrawing_)
        return;
    redrawing_ = true;
    if (contentChanged_) {
        create_Compatible_MEMDC(get_rtf_scroll_rect());
        print_doc_to_memdc();
        contentChanged_ = false;
    }
    copy_memdc_to_outdc();
    redrawing_ = false;
}

// ---- the window's events

void StyledTextBox::timerTick()
{
    // The redraw comes first: if the colour correction below alters the text, it raises
    // needRedraw_ again and the next tick draws the result.
    if (needRedraw_) {
        redraw_dst_dc_inEditMode();
        needRedraw_ = false;
    }
    if (selectionChanged_) {
        if (editor_)
            editor_->showLineSpacing(get_line_space());
        get_char_format();
        selectionChanged_ = false;
    }
    if (pasteFix_ && fixPasteColour) {
        if (QTextEdit* edit = richEdit()) {
            edit->setFocus();
            // Selects the pasted range so that get_char_format, which works on the selection,
            // recolours all of it by the colour of its first character, then leaves the caret at
            // the end of the range.
            QTextCursor pastedText(document_.get());
            pastedText.setPosition(prevSelEnd_);
            pastedText.setPosition(selEnd_, QTextCursor::KeepAnchor);
            edit->setTextCursor(pastedText);
            get_char_format();
            pastedText.clearSelection();
            edit->setTextCursor(pastedText);
        }
        pasteFix_ = false;
    }
}

void StyledTextBox::contentChanged()
{
    needRedraw_ = true;
    contentChanged_ = true;
}

// Moving the caret also asks for a fresh render. prevSelEnd_ and selEnd_ hold the last two
// differing ends, so a repeated end must not push out the older one.
void StyledTextBox::selectionChanged(int selectionEnd)
{
    needRedraw_ = true;
    selectionChanged_ = true;
    contentChanged_ = true;
    if (selectionEnd != selEnd_) {
        prevSelEnd_ = selEnd_;
        selEnd_ = selectionEnd;
    }
}

void StyledTextBox::pasted(int start, int end)
{
    prevSelEnd_ = start;
    selEnd_ = end;
    pasteFix_ = true;
}

// Text edits show up as undo steps, background changes and opened files through modified_; either
// makes it ask. Outside preview mode the window closes without a question.
bool StyledTextBox::closeRequested()
{
    if (!previewMode_ || !(document_->isUndoAvailable() || modified_))
        return true;
    switch (dialogs_->askYesNoCancel(editor_, EditorStrings::text(EditorStrings::ClosePromptTitle, currentLanguage_),
                                     EditorStrings::text(EditorStrings::ClosePrompt, currentLanguage_))) {
    case EditorDialogs::Answer::Yes: saveTextAndPictures(); return true;
    case EditorDialogs::Answer::No: return true;
    case EditorDialogs::Answer::Cancel: return false;
    }
    return false;
}

void StyledTextBox::saveTextAndPictures()
{
    // An empty undo stack together with a false modified_ marks the text as saved for
    // closeRequested. It also means that the operator cannot undo past a save.
    document_->clearUndoRedoStacks();
    save_rtf_file(rtfPath_);
    save_rtf_to_image(rtfPath_);
    modified_ = false;
}

// Called from the window's destructor, when the text control is already deleted. editor_ is
// cleared before the parent is activated and the callback runs, so richEdit() returns null there.
void StyledTextBox::editorDestroyed(const QWidget* editorWindow)
{
    editorTable().remove(editorWindow);
    editor_ = nullptr;
    if (parentWindow_)
        parentWindow_->activateWindow();
    if (doneCallback_)
        doneCallback_(saved_, rtfPath_, pageFiles_, stripFiles_, backColour_);
}
