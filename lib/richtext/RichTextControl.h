#pragma once

#include <QTextEdit>

// The editor's text control: a QTextEdit that reports what a paste inserted, so
// that pasted text can be made readable against the background.
class RichTextControl : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextControl(QWidget* parent = nullptr);

signals:
    void pasted(int start, int end);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
