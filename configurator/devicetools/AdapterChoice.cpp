/*
 * Finds adapters by name among those the link lists, and gives a combo box a text to show while no
 * adapter is chosen. The lookups all end in positionOf, so its -1 passes through chosenAdapter and
 * adapterInUse to the caller. explainEmptyList and askForChoice exclude each other by the entry
 * count, and both show their text through showPlaceholder.
 */
#include "AdapterChoice.h"

#include "RawEtherLink.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace AdapterChoice {

namespace {

// Qt paints a list's placeholder only where the list is editable: an adapter
// list without a current entry shows its placeholder as a list shows its entry.
class PlaceholderPainter : public QObject {
public:
    static constexpr const char* kName = "adapterListPlaceholderPainter";

    explicit PlaceholderPainter(QObject* parent)
        : QObject(parent)
    {
        setObjectName(QLatin1String(kName));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = qobject_cast<QComboBox*>(watched);
        // Only the paint of a list with no current entry and a placeholder is taken over.
        // Returning true there keeps the combo box from painting itself over the result; false
        // lets the event go its usual way.
        if (!list || event->type() != QEvent::Paint || list->currentIndex() >= 0 || list->placeholderText().isEmpty())
            return false;
        QStylePainter painter(list);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        option.currentText = list->placeholderText();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
};

void showPlaceholder(QComboBox* list, const QString& text)
{
    // The painter is looked up by its object name among the list's direct children, so repeated
    // calls install one filter only. As a child it is deleted with the list.
    if (!list->findChild<QObject*>(QLatin1String(PlaceholderPainter::kName), Qt::FindDirectChildrenOnly))
        list->installEventFilter(new PlaceholderPainter(list));
    list->setPlaceholderText(text);
    list->update();
}

} // namespace

QString adapterText(const RawEtherLink* link, int index)
{
    return link->getNetDevName(index).remove(QLatin1Char('\n'));
}

int positionOf(const RawEtherLink* link, const QString& name)
{
    // An empty name is never searched for, so it cannot match an adapter whose own name comes out
    // empty. Where two adapters share a name, the first position wins.
    for (int i = 0; !name.isEmpty() && i < link->getValidNetcardCount(); ++i) {
        if (AdapterDirectory::adapterNameOf(link->getNetDevName(i)) == name)
            return i;
    }
    return -1;
}

int chosenAdapter(const RawEtherLink* link, const QString& keptName)
{
    const int kept = positionOf(link, keptName);
    if (kept >= 0)
        return kept;
    return adapterInUse(link);
}

int adapterInUse(const RawEtherLink* link)
{
    return positionOf(link, link->getCurrectNetDevName());
}

void explainEmptyList(QComboBox* list, const RawEtherLink* link)
{
    if (list->count() > 0)
        return;
    const QString reason = link->noAdapterReason();
    showPlaceholder(list, reason);
    list->setToolTip(reason);
    // The link says it itself where it looked for an adapter to take.
    if (link->adapterProblem() != reason)
        qWarning().noquote() << reason;
}

void askForChoice(QComboBox* list)
{
    if (list->count() > 0 && list->currentIndex() < 0)
        showPlaceholder(list, choiceNeeded());
}

QString choiceNeeded()
{
    return QCoreApplication::translate("AdapterChoice", "Choose the adapter of the LED hardware");
}

} // namespace AdapterChoice
