/*
 * Shows Qt's own dialogs and turns their results into the plain values of the interface. Each call
 * blocks in the dialog's event loop until the user answers, and nothing is kept between calls.
 * Most methods pass straight to Qt's static functions; the button choice and the save chooser
 * build their dialog themselves, since they need custom buttons and a default suffix that follows
 * the filter.
 */
#include "QtDialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace dialogs {

namespace {

// The file type a save chooser's filter names first ("Parameters (*.kvattr *.xml)"
// gives "kvattr"); none for a filter that takes every name.
QString suffixOfFilter(const QString& filter)
{
    // Takes what follows the first "*.": "Pictures (*.png *.jpg)" gives "png". Neither "(*)" nor
    // "(*.*)" matches, and captured(1) is then empty, which means no default suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*?\\[\\]]+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

void QtDialogs::information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

void QtDialogs::warning(QWidget* parent, const QString& title, const QString& text, Button button)
{
    QMessageBox::warning(parent, title, text, button == Button::Yes ? QMessageBox::Yes : QMessageBox::Ok);
}

bool QtDialogs::question(QWidget* parent, const QString& title, const QString& text)
{
    // Closing the box or pressing Escape counts as No, so only an explicit Yes gives true.
    return QMessageBox::question(parent, title, text) == QMessageBox::Yes;
}

int QtDialogs::choice(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                      int defaultButton, Icon icon)
{
    const QMessageBox::Icon shown = icon == Icon::Warning ? QMessageBox::Warning
                                    : icon == Icon::Question ? QMessageBox::Question
                                                             : QMessageBox::Information;
    QMessageBox box(shown, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> added;
    for (int i = 0; i < buttons.size(); ++i) {
        // The last of several buttons gets the reject role, which lets Escape or the close button
        // stand for it: with Yes, No, Cancel, closing gives 2. A single button is index 0 and gets
        // the accept role.
        const auto role = i == 0 ? QMessageBox::AcceptRole
                          : i == buttons.size() - 1 ? QMessageBox::RejectRole
                                                    : QMessageBox::NoRole;
        added.append(box.addButton(buttons.at(i), role));
    }
    // value() gives null for an index outside the list, and the box then keeps Qt's choice of
    // default.
    if (auto* preferred = qobject_cast<QPushButton*>(added.value(defaultButton)))
        box.setDefaultButton(preferred);
    box.exec();
    // The index comes from the order of adding, not from exec(), whose result is opaque for custom
    // buttons; a button not in the list gives -1.
    return added.indexOf(box.clickedButton());
}

QString QtDialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList QtDialogs::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

// A name typed without a suffix gets the chosen filter's, so that the file is
// listed where its kind is looked for.
QString QtDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter)
{
    QFileDialog chooser(parent, caption, folder, filter);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(suffixOfFilter(chooser.selectedNameFilter()));
    // The suffix set above fits only the filter selected at the start, so it is set again at each
    // change of file type.
    QObject::connect(&chooser, &QFileDialog::filterSelected, &chooser,
                     [&chooser](const QString& chosen) { chooser.setDefaultSuffix(suffixOfFilter(chosen)); });
    if (chooser.exec() != QDialog::Accepted)
        return QString();
    return chooser.selectedFiles().value(0);
}

QString QtDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

QColor QtDialogs::color(QWidget* parent, const QString& title, const QColor& initial)
{
    return QColorDialog::getColor(initial, parent, title);
}

bool QtDialogs::font(QWidget* parent, const QString& title, const QFont& initial, QFont& chosen)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, title);
    // On cancel getFont returns the initial font, so chosen is written only after OK.
    if (ok)
        chosen = font;
    return ok;
}

} // namespace dialogs
