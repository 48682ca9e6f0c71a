/*
 * Reports the range a paste filled; the start is read beforehand because inserting replaces the
 * selection and moves the cursor.
 */
#include "RichTextControl.h"

RichTextControl::RichTextControl(QWidget* parent) : QTextEdit(parent)
{
}

void RichTextControl::insertFromMimeData(const QMimeData* source)
{
    const int start = textCursor().selectionStart();
    QTextEdit::insertFromMimeData(source);
    emit pasted(start, textCursor().position());
}

#include "moc_RichTextControl.cpp"
