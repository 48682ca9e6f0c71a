/*
 * Parses RTF in one pass over the bytes and writes the text into a document through a cursor. Text
 * collects first as undecoded bytes, then as Unicode, and is flushed under the format in force
 * before a brace or a control word can change that format. An opening brace saves the current
 * state and its closing brace restores it, while the font and colour tables lie outside that state
 * and last for the whole run. The tables must precede the text that uses them, since numbers are
 * looked up when text is flushed.
 */
#include "RtfReader.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <optional>
#include <vector>

namespace {

// Where the text of the current group goes: into the document, nowhere, or into a table entry.
enum class Destination { Text, Skip, FontTable, ColourTable };

// What a group saves and restores: RTF scopes character and paragraph formats,
// the \uc skip count and the destination to the group that sets them.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1; // RTF font number; -1 until \f or \deff
    // 24 half-points are 12 pt, the size RTF assumes when none is given.
    int halfPoints = 24;
    int colour = 0; // 0 is the automatic colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int unicodeSkip = 1;
    // After \dbch the text is double-byte (CJK) and takes the associated font and
    // size (\af, \afs) where one is given; \loch, \hich, \ltrch, \rtlch end it.
    bool doubleByteText = false;
    int associatedFont = -1;
    int associatedHalfPoints = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    int lineSpacing = 0; // twips, or 240ths of a line with multiple
    bool lineMultiple = false;
};

struct FontEntry {
    QString family;
    QTextCodec* codec = nullptr; // from \fcharset; null: the document's code page
};

// Tries the numbered names first, for 1252 "windows-1252" and then "CP1252"; the switch covers
// East Asian pages that a Qt build may know only by their encoding names. Null when no codec is
// found.
QTextCodec* codecForCodePage(int codePage)
{
    for (const QByteArray& name : {"windows-" + QByteArray::number(codePage), "CP" + QByteArray::number(codePage)})
        if (QTextCodec* codec = QTextCodec::codecForName(name))
            return codec;
    switch (codePage) {
    case 936: return QTextCodec::codecForName("GBK");
    case 950: return QTextCodec::codecForName("Big5");
    case 932: return QTextCodec::codecForName("Shift-JIS");
    case 949: return QTextCodec::codecForName("EUC-KR");
    default: return nullptr;
    }
}

// Goes from a \fcharset number to a codec by way of the Windows code page: 134 leads to page 936.
QTextCodec* codecForCharset(int charset)
{
    switch (charset) {
    case 128: return codecForCodePage(932);
    case 129: return codecForCodePage(949);
    case 134: return codecForCodePage(936);
    case 136: return codecForCodePage(950);
    case 161: return codecForCodePage(1253);
    case 162: return codecForCodePage(1254);
    case 204: return codecForCodePage(1251);
    case 238: return codecForCodePage(1250);
    default: return nullptr; // ANSI and the rest: the document's code page
    }
}

// Groups whose content is never text of the document.
const QSet<QByteArray>& skippedDestinations()
{
    // controlWord() tests these names before the words of the font and colour tables, so they also
    // switch off text inside a table.
    static const QSet<QByteArray> names = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
        "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl", "pgdsctbl",
        "nonshppict", "shp", "pntext", "pntxta", "pntxtb", "fldinst", "template", "userprops", "docvar", "xe", "tc",
        "private", "mmathPr", "background"};
    return names;
}

// Words that stand for a single character. They do not flush the text, so they stay in the same
// run as their neighbours.
const QHash<QByteArray, QChar>& specialCharacters()
{
    static const QHash<QByteArray, QChar> characters = {
        {"line", QChar::LineSeparator}, {"tab", QChar('\t')}, {"emdash", QChar(0x2014)},
        {"endash", QChar(0x2013)}, {"lquote", QChar(0x2018)}, {"rquote", QChar(0x2019)},
        {"ldblquote", QChar(0x201C)}, {"rdblquote", QChar(0x201D)}, {"bullet", QChar(0x2022)},
        {"emspace", QChar(0x2003)}, {"enspace", QChar(0x2002)}, {"qmspace", QChar(0x2005)}};
    return characters;
}

// Control characters mean nothing in text, and the document's own frame marks
// must not come from a file.
// Compared one by one: a regular expression finds nothing in a text that holds a
// lone surrogate (which \uN can put there).
QString withoutControlCharacters(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // A line feed let through would make insertText() start a new block. Tab is the one
        // character below 0x20 that is kept.
        const bool control = (code < 0x20 && code != '\t') || code == 0x7F || code == 0xFDD0 || code == 0xFDD1;
        if (!control)
            kept.append(c);
    }
    return kept;
}

// Good for one run: the position, the tables and the state are not reset afterwards.
class RtfParser {
public:
    // Code page 1252 applies until \ansicpg or \mac names another.
    RtfParser(const QByteArray& rtf, QTextDocument& document)
        : in_(rtf), cursor_(&document), codePageCodec_(codecForCodePage(1252))
    {
    }

    void run()
    {
        // Stops at the brace that closes the document's own group, so bytes after it are ignored.
        // Bare line ends are only layout in RTF and are dropped.
        while (pos_ < in_.size() && !finished_) {
            const char c = in_.at(pos_++);
            if (c == '{')
                openGroup();
            else if (c == '}')
                closeGroup();
            else if (c == '\\')
                controlSequence();
            else if (c != '\r' && c != '\n')
                textByte(c);
        }
        // Input that breaks off before its last brace still delivers the text read so far.
        flushText();
        if (!paragraphPending_)
            cursor_.setBlockFormat(blockFormat());
    }

private:
    // The flush comes first, so that text before the brace goes out under the state it was read
    // in. The new group starts with a copy of that state.
    void openGroup()
    {
        flushText();
        unicodeToSkip_ = 0;
        stack_.push_back(state_);
        // The destination changes after the push, so the matching brace brings the old one back.
        if (in_.mid(pos_, 2) == "\\*") {
            pos_ += 2;
            state_.destination = Destination::Skip; // no optional destination carries our text
        }
    }

    void closeGroup()
    {
        // Must come before the state is restored: the waiting text belongs to the inner group's
        // format and destination.
        flushText();
        unicodeToSkip_ = 0;
        // Covers a font entry that ends without a semicolon. After a semicolon fontNumber_ is
        // already -1 and nothing is stored twice.
        if (state_.destination == Destination::FontTable && fontNumber_ >= 0)
            commitFont();
        if (stack_.empty()) {
            finished_ = true;
            return;
        }
        state_ = stack_.back();
        stack_.pop_back();
        if (stack_.empty())
            finished_ = true; // the document's own group is over
    }

    // Reads what follows a backslash: a single non-letter is a symbol; otherwise letters form a
    // word, with an optional signed number and one delimiting space. In "\fs24 Text" the word is
    // fs, the parameter 24, and the space is consumed rather than shown.
    void controlSequence()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_.at(pos_);
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const int start = pos_;
        while (pos_ < in_.size() && isLetter(in_.at(pos_)))
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        // Kept apart from a number that is present: \b alone turns bold on through the default of
        // 1, while \sl alone means 0.
        std::optional<int> parameter;
        const int numberStart = pos_;
        if (pos_ < in_.size() && (in_.at(pos_) == '-' || isDigit(in_.at(pos_)))) {
            ++pos_;
            while (pos_ < in_.size() && isDigit(in_.at(pos_)))
                ++pos_;
            parameter = in_.mid(numberStart, pos_ - numberStart).toInt();
        }
        if (pos_ < in_.size() && in_.at(pos_) == ' ')
            ++pos_;
        // Checked only after the whole word is read, so a skipped word leaves neither its number
        // nor its space behind in the text.
        if (skipAfterUnicode())
            return;
        controlWord(word, parameter);
    }

    void controlSymbol(char c)
    {
        if (c == '\'') {
            const bool ok = pos_ + 2 <= in_.size();
            // Two hexadecimal digits make one byte: \'e9 appends 0xE9. It waits undecoded in
            // bytes_, as it may be half of a double-byte character.
            const int value = ok ? in_.mid(pos_, 2).toInt(nullptr, 16) : 0;
            pos_ = qMin(pos_ + 2, int(in_.size()));
            if (!skipAfterUnicode())
                bytes_.append(char(value));
            return;
        }
        if (skipAfterUnicode())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}': bytes_.append(c); break;
        case '~': appendCharacter(QChar(0x00A0)); break;
        case '_': appendCharacter(QChar(0x2011)); break;
        // A backslash before a line end is another spelling of \par. With CR LF the line feed left
        // over is dropped by run().
        case '\r':
        case '\n': paragraph(); break;
        // Reached only when \* does not directly follow the brace; there openGroup() has already
        // consumed it.
        case '*': state_.destination = Destination::Skip; break;
        default: break; // \- optional hyphen, \| and \: formula marks
        }
    }

    void controlWord(const QByteArray& word, std::optional<int> parameter)
    {
        const int value = parameter.value_or(1);
        // Raw data follows that may hold braces and backslashes, so it is jumped over by its
        // length and not parsed.
        if (word == "bin") {
            flushText();
            pos_ = qMin(pos_ + qMax(0, value), int(in_.size()));
        } else if (word == "u") {
            appendCharacter(QChar(ushort(value < 0 ? value + 65536 : value)));
            unicodeToSkip_ = state_.unicodeSkip;
        } else if (word == "uc") {
            state_.unicodeSkip = qMax(0, value);
        } else if (state_.destination == Destination::Skip) {
            return;
        } else if (word == "fonttbl") {
            state_.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            state_.destination = Destination::ColourTable;
        } else if (skippedDestinations().contains(word)) {
            state_.destination = Destination::Skip;
        } else if (state_.destination == Destination::FontTable) {
            fontTableWord(word, value);
        } else if (state_.destination == Destination::ColourTable) {
            colourTableWord(word, value);
        } else {
            documentWord(word, parameter, value);
        }
    }

    // The flush adds the name read so far to the open entry, decoded with the charset known before
    // this word.
    void fontTableWord(const QByteArray& word, int value)
    {
        flushText();
        if (word == "f") {
            // A new \f also ends an entry that had no semicolon.
            if (fontNumber_ >= 0)
                commitFont();
            fontNumber_ = value;
        } else if (word == "fcharset") {
            fontEntry_.codec = codecForCharset(value);
        }
    }

    void colourTableWord(const QByteArray& word, int value)
    {
        if (word == "red")
            colourEntry_.setRed(value);
        else if (word == "green")
            colourEntry_.setGreen(value);
        else if (word == "blue")
            colourEntry_.setBlue(value);
        else
            return;
        // Tells an entry with components from the bare semicolon of the automatic colour; without
        // it, explicit black would look the same.
        colourEntryHasValue_ = true;
    }

    void documentWord(const QByteArray& word, std::optional<int> parameter, int value)
    {
        if (specialCharacters().contains(word)) {
            appendCharacter(specialCharacters().value(word));
            return;
        }
        // The words below may change the format or the code page, so the text gathered so far goes
        // out under the old one.
        flushText();
        // Section and page breaks survive only as paragraph ends. An \ansicpg without a known
        // codec keeps the current one, and an \fs of 0 or less keeps the current size. \af and
        // \afs count only while \dbch is in force.
        if (word == "par" || word == "sect" || word == "page")
            paragraph();
        else if (word == "ansicpg")
            codePageCodec_ = codecForCodePage(value) ? codecForCodePage(value) : codePageCodec_;
        else if (word == "mac")
            codePageCodec_ = codecForCodePage(10000);
        else if (word == "deff")
            defaultFont_ = value;
        else if (word == "plain")
            resetCharacterFormat();
        else if (word == "pard")
            resetParagraphFormat();
        else if (word == "f")
            state_.font = value;
        else if (word == "dbch")
            state_.doubleByteText = true;
        else if (word == "loch" || word == "hich" || word == "ltrch" || word == "rtlch")
            state_.doubleByteText = false;
        else if (word == "af" && state_.doubleByteText)
            state_.associatedFont = value;
        else if (word == "afs" && state_.doubleByteText)
            state_.associatedHalfPoints = value;
        else if (word == "fs")
            state_.halfPoints = value > 0 ? value : state_.halfPoints;
        else if (word == "cf")
            state_.colour = value;
        else if (word == "b")
            state_.bold = value != 0;
        else if (word == "i")
            state_.italic = value != 0;
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth" || word == "uldash")
            state_.underline = value != 0;
        else if (word == "ulnone")
            state_.underline = false;
        else if (word == "ql" || word == "qc" || word == "qr" || word == "qj")
            state_.alignment = alignmentOf(word);
        else if (word == "sl")
            state_.lineSpacing = parameter.value_or(0);
        else if (word == "slmult")
            state_.lineMultiple = value != 0;
    }

    static Qt::Alignment alignmentOf(const QByteArray& word)
    {
        if (word == "qc")
            return Qt::AlignHCenter;
        if (word == "qr")
            return Qt::AlignRight;
        if (word == "qj")
            return Qt::AlignJustify;
        return Qt::AlignLeft;
    }

    void resetCharacterFormat()
    {
        const GroupState defaults;
        // With -1, currentFont() falls back to the \deff font, which may be read later than this
        // point.
        state_.font = -1;
        state_.halfPoints = defaults.halfPoints;
        state_.associatedFont = defaults.associatedFont;
        state_.associatedHalfPoints = defaults.associatedHalfPoints;
        state_.colour = defaults.colour;
        state_.bold = state_.italic = state_.underline = false;
    }

    // Touches paragraph fields only, so font, size and weight carry over from one paragraph to the
    // next.
    void resetParagraphFormat()
    {
        const GroupState defaults;
        state_.alignment = defaults.alignment;
        state_.lineSpacing = defaults.lineSpacing;
        state_.lineMultiple = defaults.lineMultiple;
    }

    void textByte(char c)
    {
        if (skipAfterUnicode())
            return;
        if (state_.destination == Destination::ColourTable && c == ';') {
            // The position in the list is the number \cf uses: "\colortbl ;\red255\green0\blue0;"
            // gives entry 0 without a value and entry 1 as red.
            colours_.append(colourEntryHasValue_ ? std::optional<QColor>(colourEntry_) : std::nullopt);
            colourEntry_ = QColor(0, 0, 0);
            colourEntryHasValue_ = false;
        } else if (state_.destination == Destination::FontTable && c == ';') {
            commitFont();
        } else if (c == '\t') {
            appendCharacter(QChar('\t'));
        } else {
            bytes_.append(c);
        }
    }

    // After \uN the next N characters (bytes, symbols or words) are the fallback for
    // readers without Unicode; a group boundary ends the fallback early.
    bool skipAfterUnicode()
    {
        if (unicodeToSkip_ == 0)
            return false;
        --unicodeToSkip_;
        return true;
    }

    void appendCharacter(QChar c)
    {
        // The waiting bytes were read before c and must be placed before it.
        decodeBytes();
        text_.append(c);
    }

    // Decodes the gathered bytes in one piece, because a double-byte character may arrive as two
    // separate \' escapes. The codec depends on state_, so this has to run before the state
    // changes. Without a codec the bytes are taken as Latin-1.
    void decodeBytes()
    {
        if (bytes_.isEmpty())
            return;
        QTextCodec* codec = activeCodec();
        text_ += codec ? codec->toUnicode(bytes_) : QString::fromLatin1(bytes_);
        bytes_.clear();
    }

    // In the font table the charset of the entry being read decides, as font names may be written
    // in it. Elsewhere the current font's charset goes before the document's code page.
    QTextCodec* activeCodec() const
    {
        if (state_.destination == Destination::FontTable)
            return fontEntry_.codec ? fontEntry_.codec : codePageCodec_;
        const auto font = fonts_.constFind(currentFont());
        return font != fonts_.cend() && font->codec ? font->codec : codePageCodec_;
    }

    // The associated font comes first, then \f, then \deff. The result can still be -1, which
    // matches no table entry and leaves the family unset.
    int currentFont() const
    {
        if (state_.doubleByteText && state_.associatedFont >= 0)
            return state_.associatedFont;
        return state_.font >= 0 ? state_.font : defaultFont_;
    }

    int currentHalfPoints() const
    {
        return state_.doubleByteText && state_.associatedHalfPoints > 0 ? state_.associatedHalfPoints
                                                                         : state_.halfPoints;
    }

    // Sends gathered text to the place the destination names; text of a skipped group or the
    // colour table is thrown away here. It works from state_, so callers run it before changing
    // the state.
    void flushText()
    {
        decodeBytes();
        if (text_.isEmpty())
            return;
        if (state_.destination == Destination::FontTable) {
            fontEntry_.family += text_;
        } else if (state_.destination == Destination::Text) {
            // The break owed by an earlier \par has to be in the document before this text.
            startPendingParagraph();
            cursor_.insertText(withoutControlCharacters(text_), charFormat());
        }
        text_.clear();
    }

    // The flush takes in the last bytes of the name while the entry's own codec is still set. A
    // repeated font number replaces the earlier entry. Afterwards fontNumber_ is -1, so a second
    // call stores nothing.
    void commitFont()
    {
        flushText();
        if (fontNumber_ >= 0) {
            fontEntry_.family = fontEntry_.family.trimmed();
            fonts_.insert(fontNumber_, fontEntry_);
        }
        fontNumber_ = -1;
        fontEntry_ = FontEntry();
    }

    // A paragraph's own format is known only at its \par: the block is made when
    // text follows, so a final \par leaves no empty paragraph behind.
    void paragraph()
    {
        if (state_.destination != Destination::Text)
            return;
        // With two \par in a row, the second one creates the block owed by the first, which
        // remains as an empty paragraph.
        startPendingParagraph();
        // The state at \par overrides the format the block was created with, since alignment may
        // be set after the first text.
        cursor_.setBlockFormat(blockFormat());
        cursor_.setBlockCharFormat(charFormat());
        paragraphPending_ = true;
    }

    void startPendingParagraph()
    {
        if (!paragraphPending_)
            return;
        cursor_.insertBlock(blockFormat(), charFormat());
        paragraphPending_ = false;
    }

    QTextCharFormat charFormat() const
    {
        QTextCharFormat format;
        const auto font = fonts_.constFind(currentFont());
        if (font != fonts_.cend() && !font->family.isEmpty())
            format.setFontFamily(font->family);
        // Half-points allow sizes such as 12.5 pt, written as 25.
        format.setFontPointSize(currentHalfPoints() / 2.0);
        // Colour 0, a number outside the table and an entry without components set no foreground,
        // so the text has no colour of its own.
        if (state_.colour > 0 && state_.colour < colours_.size() && colours_.at(state_.colour))
            format.setForeground(*colours_.at(state_.colour));
        format.setFontWeight(state_.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state_.italic);
        format.setFontUnderline(state_.underline);
        return format;
    }

    QTextBlockFormat blockFormat() const
    {
        QTextBlockFormat format;
        format.setAlignment(state_.alignment);
        // With \slmult1 the value counts 240ths of a line: \sl360 gives 360 * 100 / 240 = 150
        // percent. Spacing given in twips, or not above 0, is not carried over.
        if (state_.lineMultiple && state_.lineSpacing > 0)
            format.setLineHeight(state_.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        return format;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    const QByteArray in_;
    int pos_ = 0;
    bool finished_ = false;
    QTextCursor cursor_;
    QTextCodec* codePageCodec_;
    GroupState state_;
    std::vector<GroupState> stack_;
    QHash<int, FontEntry> fonts_;
    int defaultFont_ = -1;
    int fontNumber_ = -1;
    FontEntry fontEntry_;
    // Indexed by the \cf number; an entry without a value is the automatic colour.
    QVector<std::optional<QColor>> colours_;
    QColor colourEntry_ = QColor(0, 0, 0);
    bool colourEntryHasValue_ = false;
    // Input not yet in the document. The bytes here always follow text_ in reading order.
    QByteArray bytes_;
    QString text_;
    int unicodeToSkip_ = 0;
    // A \par has been read, but the block after it does not exist yet.
    bool paragraphPending_ = false;
};

} // namespace

bool RtfReader::read(const QByteArray& rtf, QTextDocument& document)
{
    // Tested before clear(), so other input leaves the document as it was. White space around the
    // RTF is tolerated; the parser gets the trimmed bytes and so starts at the opening brace.
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return false;
    document.clear();
    RtfParser(rtf.trimmed(), document).run();
    return true;
}

// False both for a file that cannot be opened and for one that is not RTF; in either case the
// document keeps its content.
bool RtfReader::readFile(const QString& file, QTextDocument& document)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) && read(in.readAll(), document);
}
