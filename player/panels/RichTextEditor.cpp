#include "RichTextEditor.h"

#include "PanelResources.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextEdit>

RichTextEditor::RichTextEditor(QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setPlayerWindowIcon(this);
    setWindowTitle(QObject::tr("Sigle Text Edit"));
    setFixedSize(400, 200);

    textEdit_ = new QTextEdit(this);
    textEdit_->setAcceptRichText(false);
    textEdit_->setContextMenuPolicy(Qt::NoContextMenu);
    textEdit_->setFontPointSize(9);
    textEdit_->setGeometry(10, 10, 380, 150);

    okButton_ = new QPushButton(this);
    okButton_->setGeometry(230, 170, 70, 30);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setGeometry(320, 170, 70, 30);
    setButtonTexts();

    connect(okButton_, &QPushButton::clicked, this, &RichTextEditor::slotOkBtnClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &RichTextEditor::slotCancelBtnClicked);
}

void RichTextEditor::setTitle(const QString& title)
{
    setWindowTitle(title);
}

void RichTextEditor::setWindowSize(int width, int height)
{
    windowWidth_ = width;
    windowHeight_ = height;
}

void RichTextEditor::setTextList(const QStringList& texts)
{
    textEdit_->setPlainText(texts.join(QString()));
    show();
}

QString RichTextEditor::text() const
{
    return textEdit_->toPlainText();
}

void RichTextEditor::setVisible(bool visible)
{
    setButtonTexts();
    QDialog::setVisible(visible);
}

void RichTextEditor::setButtonTexts()
{
    okButton_->setText(QObject::tr("OK"));
    cancelButton_->setText(QObject::tr("Cancel"));
}

void RichTextEditor::slotOkBtnClicked()
{
    lines_.clear();
    breakIntoLines(textEdit_->toPlainText());
    textEdit_->setPlainText(joinLines());
    accept();
}

void RichTextEditor::slotCancelBtnClicked()
{
    lines_.clear();
    textEdit_->clear();
    reject();
}

void RichTextEditor::closeEvent(QCloseEvent* event)
{
    slotCancelBtnClicked();
    event->accept();
}

// A line ends with the first character whose addition brings the width at 5 points
// to the limit or beyond. The last character of what remains is never measured, so
// the last line may reach the limit.
void RichTextEditor::breakIntoLines(QString text)
{
    QFont measuringFont = textEdit_->currentFont();
    measuringFont.setPointSize(5);
    const QFontMetrics metrics(measuringFont);
    const int limit = windowWidth_ - metrics.horizontalAdvance(text.left(1));

    int length = 0;
    while (true) {
        if (metrics.horizontalAdvance(text.left(length)) >= limit) {
            lines_.append(text.left(length));
            text.remove(0, length);
            length = 0;
        }
        if (length >= text.length() - 1)
            break;
        ++length;
    }
    lines_.append(text);
}

// Every line gets a line feed, and after each line one pass folds pairs of line
// feeds into one: three line feeds in a row inside a line come back as two.
QString RichTextEditor::joinLines() const
{
    QString result;
    for (const QString& line : lines_) {
        result += line + QLatin1Char('\n');
        result.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    }
    return result;
}

#include "moc_RichTextEditor.cpp"
