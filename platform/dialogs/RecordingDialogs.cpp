/*
 * Replaces each dialog with an entry in shown and an answer from a queue. Message boxes go through
 * showMessage, which also runs the test's hook, while the choosers append their entry directly and
 * run no hook. Answers are taken from the front, one for each call, so a test queues them in the
 * order the code under test will ask.
 */
#include "RecordingDialogs.h"

namespace dialogs {

void RecordingDialogs::information(QWidget*, const QString& title, const QString& text)
{
    showMessage({Kind::Information, title, text, {}, {}});
}

void RecordingDialogs::warning(QWidget*, const QString& title, const QString& text, Button button)
{
    // The 0 and Icon::Information only fill the choice fields that stand before button in the
    // aggregate.
    showMessage({Kind::Warning, title, text, {}, {}, 0, Icon::Information, button});
}

bool RecordingDialogs::question(QWidget*, const QString& title, const QString& text)
{
    // The answer is taken after the hook has run, so whileShown may still queue it.
    showMessage({Kind::Question, title, text, {}, {}});
    return !questionAnswers.isEmpty() && questionAnswers.dequeue();
}

int RecordingDialogs::choice(QWidget*, const QString& title, const QString& text, const QStringList& buttons,
                             int defaultButton, Icon icon)
{
    showMessage({Kind::Choice, title, text, {}, buttons, defaultButton, icon});
    return choiceAnswers.isEmpty() ? -1 : choiceAnswers.dequeue();
}

QString RecordingDialogs::openFileName(QWidget*, const QString& caption, const QString& folder,
                                       const QString& filter)
{
    shown.append({Kind::OpenFile, caption, folder, filter, {}});
    // The single-file, save and folder choosers draw on the same queue, so their answers must be
    // queued in the order of the calls, whatever the kind.
    return nextFile();
}

QStringList RecordingDialogs::openFileNames(QWidget*, const QString& caption, const QString& folder,
                                            const QString& filter)
{
    shown.append({Kind::OpenFiles, caption, folder, filter, {}});
    return filesAnswers.isEmpty() ? QStringList() : filesAnswers.dequeue();
}

QString RecordingDialogs::saveFileName(QWidget*, const QString& caption, const QString& folder,
                                       const QString& filter)
{
    shown.append({Kind::SaveFile, caption, folder, filter, {}});
    return nextFile();
}

QString RecordingDialogs::existingDirectory(QWidget*, const QString& caption, const QString& folder)
{
    shown.append({Kind::Folder, caption, folder, {}, {}});
    return nextFile();
}

QColor RecordingDialogs::color(QWidget*, const QString& title, const QColor& initial)
{
    // HexArgb keeps the alpha: opaque red is recorded as "#ffff0000".
    shown.append({Kind::Color, title, initial.name(QColor::HexArgb), {}, {}});
    return colorAnswers.isEmpty() ? QColor() : colorAnswers.dequeue();
}

bool RecordingDialogs::font(QWidget*, const QString& title, const QFont& initial, QFont& chosen)
{
    shown.append({Kind::Font, title, initial.toString(), {}, {}});
    if (fontAnswers.isEmpty())
        return false;
    chosen = fontAnswers.dequeue();
    return true;
}

void RecordingDialogs::showMessage(const Shown& box)
{
    // Recorded first, so that the hook finds this box as the last entry of shown.
    shown.append(box);
    if (whileShown)
        whileShown();
}

QString RecordingDialogs::nextFile()
{
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

} // namespace dialogs
