#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "TextUnits.h"

#if defined(STYLEDTEXTBOX_LIBRARY)
#define STYLEDTEXTBOX_EXPORT Q_DECL_EXPORT
#else
#define STYLEDTEXTBOX_EXPORT Q_DECL_IMPORT
#endif

class BmpWriter;
class EditorDialogs;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QWidget;
class StyledTextEditor;

// The rich-text editor of the multi-line text material. It edits the material's
// RTF file in a window of its own (tool bar over a text control) and, while the
// operator types, draws the text live into the material's area of the player's
// screen surface (setPreviewTarget). On save it writes the RTF file and renders
// the text at the area's size into BMP pictures beside it: pages in
// "<dir>/<name>/Common/" and a continuous document cut into strips of the area's
// height in "<dir>/<name>/MoveUpConnect/". When the window is gone the done
// callback receives whether the text was saved, the RTF path, both picture lists
// and the background colour.
//
// The document lives in this object; the window only shows it. Everything runs on
// the GUI thread: the window's timer does the deferred work every 100 ms (at most
// one preview render per change), and the preview writes into the target surface
// that the caller keeps alive. Colours are 0xRRGGBB.
class STYLEDTEXTBOX_EXPORT StyledTextBox {
public:
    using DoneCallback = std::function<void(bool saved, const QString& rtfPath, const QStringList& pageFiles,
                                            const QStringList& stripFiles, quint32 backColour)>;
    static constexpr int kMaxEditors = 100;
    static constexpr int kLongText = 30000;

    StyledTextBox();
    // A copy takes the settings, the text and its own copies of the picture lists;
    // it has no window of its own (one window belongs to one object).
    StyledTextBox(const StyledTextBox& other);
    StyledTextBox& operator=(const StyledTextBox& other);
    ~StyledTextBox();

    // The editor window on the RTF file, or null when this object already has one,
    // 100 editors are open, or the window cannot be made. The callback is kept only
    // in preview mode, which also centres the window, draws the preview and asks
    // before closing unsaved changes.
    QWidget* open_edit_dlg(const QString& path, bool previewMode, quint32 backColour, DoneCallback callback,
                           QWidget* parent);
    // 0 English, any other value Chinese, for windows opened afterwards.
    void changeEditLanguage(int lang);
    int getCurLang() const { return currentLanguage_; }
    // Where the preview goes: the area on the player's screen surface. The text
    // wraps at the area's width; the editor widens to show it.
    void setPreviewTarget(const QRect& targetRect, QImage* targetSurface);
    static StyledTextBox* getPtrClassByHWND(const QWidget* editorWindow);

    // Characters read, or -1 (the text untouched) when the file cannot be read as RTF.
    long load_rtf_file(const QString& path);
    // Characters written, or -1 after telling the operator that the file was not saved.
    long save_rtf_file(const QString& path);
    long get_rich_txt_total_chars() const;

    // Formatting of the editor's selection; each asks for a new preview.
    void set_char_format();
    void set_char_format_font(const QString& face);
    void set_char_format_size(int points);
    void set_char_format_bold();
    void set_char_format_I();
    void set_char_format_U();
    void set_char_format_color();
    void get_char_format();
    // 1 left, 2 right, 3 centre.
    void set_align_mode(int mode);
    // Spacing value v (8..256): v / 20 lines.
    void set_line_space(int spacingValue);
    int get_line_space() const;
    void button2_click_func();
    void button3_click_func();
    void button10_click_func();
    void setTM(int transparentMode);
    void GET_SCREEN_DC_INFO();
    void auto_fit_wm_size();
    void set_richedit_rect(int width);

    // Pictures.
    void save_rtf_to_image(const QString& rtfPath);
    void saveImage(const QString& folder);
    void save_rtf_to_split_image(const QString& folder);
    static void removeInvalidImage(const QString& folder);
    int getRichEditPageCount() const;
    int get_rtf_height() const;
    QRect get_rtf_scroll_rect() const;
    QRect get_rtf_scroll_rect2() const;
    void create_Compatible_MEMDC(const QRect& rect);
    void print_doc_to_memdc();
    void copy_memdc_to_outdc();
    void redraw_dst_dc_inEditMode();
    // Top row of the document shown in the preview: the caret's line in the middle
    // of the area once the text runs over more than one page.
    static int previewTop(int caretY, int scrollPosition, int pageCount, int targetHeight);

    // The window's timer tick and the text control's notifications.
    void timerTick();
    void contentChanged();
    void selectionChanged(int selectionEnd);
    void pasted(int start, int end);
    // From the window: whether it may close (asks and saves in preview mode).
    bool closeRequested();
    // The save button: the RTF file, then the pictures.
    void saveTextAndPictures();
    void editorDestroyed(const QWidget* editorWindow);

    QTextDocument& document() { return *document_; }
    QWidget* editorWindow() const;
    QTextEdit* richEdit() const;
    void setDialogs(std::shared_ptr<EditorDialogs> dialogs);
    void setTextUnits(const TextUnits& units) { units_ = units; }

    QString rtfPath() const { return rtfPath_; }
    QStringList pageFiles() const { return pageFiles_; }
    QStringList stripFiles() const { return stripFiles_; }
    quint32 backColour() const { return backColour_; }
    quint32 textColour() const { return textColour_; }
    void setTextColour(quint32 colour) { textColour_ = colour; }
    bool isSaved() const { return saved_; }
    bool isModified() const { return modified_; }
    QRect docRect() const { return docRect_; }
    const QImage& docPicture() const { return docPicture_; }

    bool fixPasteColour = true;
    int colourDistance = 128;

private:
    void copySettings(const StyledTextBox& other);
    void init_formview_control();
    void mergeSelectionFormat(const QTextCharFormat& format);
    QTextCharFormat selectionFormat() const;
    void formatChanged();
    void applyBackColour();

    std::unique_ptr<QTextDocument> document_;
    std::shared_ptr<EditorDialogs> dialogs_;
    std::unique_ptr<BmpWriter> writer_;
    QPointer<StyledTextEditor> editor_;
    QPointer<QWidget> parentWindow_;
    DoneCallback doneCallback_;
    bool previewMode_ = false;
    QString rtfPath_;
    QStringList stripFiles_;
    QStringList pageFiles_;
    QImage* targetSurface_ = nullptr;
    QRect targetRect_;
    QImage docPicture_;
    QRect docRect_;
    bool needRedraw_ = false;
    bool selectionChanged_ = false;
    bool contentChanged_ = true;
    bool pasteFix_ = false;
    bool modified_ = false;
    bool saved_ = false;
    quint32 textColour_ = 0xE0E0E0;
    quint32 backColour_ = 0;
    TextUnits units_;
    int selEnd_ = 0;
    int prevSelEnd_ = 0;
    bool redrawing_ = false;
    bool longTextWarned_ = false;
    bool transparent_ = true;
    int currentLanguage_ = 0;
};
