/*
 * Runs a modal test panel with one tab for sending cards and one for receiving cards: it finds
 * cards, applies parameters, and runs pattern and link tests. Slots check that their button is
 * enabled, lock the panel with disableOperation, call the deck or the stage, and unlock when done.
 * Longer steps run straight through and wait in waitUntil, which keeps handling events, so
 * replies, timers and clicks arrive in the middle of a slot and are passed on through member
 * flags. A false result from a wait means the panel was closed, and the slot must return at once.
 * The one-key test reuses the find slots and then enters oneKeyTail.
 */
#include "ProductTest.h"

#include "CentralHub.h"
#include "FormParts.h"
#include "IDialogs.h"
#include "PatternStage.h"
#include "TransmitterDeck.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>

namespace {

// The one panel. instance() creates it on demand and the destructor sets this back to null, so a
// later instance() builds a new one.
ProductTest* productTest = nullptr;

enum Tab { SendingTab = 0, ReceivingTab = 1 };

// Dynamic property holding a pattern button's number; radioStep writes it and slotTestColor reads
// it from the sender.
const char* const kKeyName = "keyName";
constexpr int kQuickPackages = 30;
constexpr int kColourButtons = 24;
// The first keyName of a tab; each tab's buttons count on by row, then colour.
constexpr int kFirstKey[] = {13, 1};
// The pattern of each row: pure colour, Dalm ramp, grid.
constexpr TestMode kRowModes[] = {TestFullColor, TestGrayRamp, TestMovingLines};

const QString kDefaultFile = QStringLiteral("ledconfig.kvprj");
const QString kFound = QStringLiteral("Found: ");

// Where a caption set as the panel works keeps its source, for a change of language.
const char* const kCaptionText = "captionText";
const char* const kCaptionKeys = "captionKeys";

// The text is translated, the shortcut goes on a second line as it stands. The first character of
// keys is read to see whether there is one, so keys must not be null.
QString caption(const char* text, const char* keys)
{
    return *keys ? ProductTest::tr(text) + "\n" + QLatin1String(keys) : ProductTest::tr(text);
}

// Besides setting the caption, stores the untranslated text and the shortcut on the button, from
// which retranslateCaptions can build it again. The text therefore has to be the source string,
// not the result of tr().
void showCaption(QPushButton* button, const char* text, const char* keys = "")
{
    button->setText(caption(text, keys));
    button->setProperty(kCaptionText, QByteArray(text));
    button->setProperty(kCaptionKeys, QByteArray(keys));
}

// The captions set as the panel worked, in the language now chosen.
void retranslateCaptions(QWidget* panel)
{
    for (QPushButton* button : panel->findChildren<QPushButton*>()) {
        // Buttons that never went through showCaption have no such property and are skipped.
        const QByteArray text = button->property(kCaptionText).toByteArray();
        if (!text.isEmpty())
            button->setText(caption(text.constData(), button->property(kCaptionKeys).toByteArray().constData()));
    }
}

} // namespace

// Creates the panel on the first call; the caller must not delete it behind destroyInstance's back
// while still holding the pointer.
ProductTest* ProductTest::instance()
{
    if (!productTest)
        productTest = new ProductTest;
    return productTest;
}

// Does nothing when no panel exists, since deleting a null pointer has no effect. The destructor
// clears the pointer.
void ProductTest::destroyInstance()
{
    delete productTest;
}

ProductTest::ProductTest()
    : m_hub(CentralHub::instance())
    , m_deck(m_hub->getTransmitterDeck())
    , m_stage(m_hub->getPatternStage())
{
    m_form.setupUi(this);
    // One pattern timer: a colour test stopped and started again within a step keeps one step chain.
    m_patternTimer.setSingleShot(true);
    connect(&m_patternTimer, &QTimer::timeout, this, &ProductTest::slotOneKeyDisplayStopped);
    setStyleSheet(FormParts::styleSheetFrom(QStringLiteral(":theme/Theme1/Theme-Dialog.qss")));
    // Without a close button in the title bar the user leaves by Close_Btn, whose slot also ends a
    // running wait.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                     | Qt::WindowCloseButtonHint));
    setWindowModality(Qt::ApplicationModal);
    m_rootPath = m_hub->getRootPath();
    m_hub->setWorkingMode(WorkingSendingCard, CommSerialDirect);
    {
        const QSignalBlocker quiet(m_form.tabWidget);
        m_form.tabWidget->setCurrentIndex(SendingTab);
    }
    if (QFileInfo::exists(defaultFile())) {
        m_parameterFile = defaultFile();
        m_form.lineEdit->setText(m_parameterFile);
    }
    m_deck->setCommunicationMsgDlg(true);
    // Connected for the panel's whole life, unlike the success replies, which are connected when a
    // step first needs them.
    connect(m_deck, &TransmitterDeck::signalBatchFailed, this, &ProductTest::unitBoxParaFailed);
    // Comes before connectForm, so that checking the first pattern button here does not yet reach
    // slotTestColor.
    radioStep(false);
    connectForm();
}

ProductTest::~ProductTest()
{
    stopSearchRefresh();
    m_colourTestRunning = false;
    m_stage->removeTestWindow();
    // An endless link test must not outlive the panel; the next one clears the flag itself.
    m_deck->stopCommunicationTest(m_longTimeRunning);
    m_deck->setCommunicationMsgDlg(false);
    // Closing on the receiving tab leaves a running search to be ended here, as slotClose stops it
    // on the sending tab alone.
    if (!m_deck->findIsStopped())
        m_deck->stopFindSendCard();
    productTest = nullptr;
}

void ProductTest::connectForm()
{
    // Disconnecting first keeps a signal from calling its slot twice if the form is wired again.
    const auto wire = [this](auto* sender, auto signal, auto slot) {
        disconnect(sender, signal, this, slot);
        connect(sender, signal, this, slot);
    };
    ProductTestForm& f = m_form;
    wire(f.Close_Btn, &QPushButton::clicked, &ProductTest::slotClose);
    wire(f.tabWidget, &QTabWidget::currentChanged, &ProductTest::slotModeChanged);
    wire(f.btn_loadFile, &QToolButton::clicked, &ProductTest::slotConfigFileSelection);
    wire(f.sendcard.oneKey, &QPushButton::clicked, &ProductTest::slotOneKeyTest);
    wire(f.receive.oneKey, &QPushButton::clicked, &ProductTest::slotOneKeyTest);
    wire(f.sendcard.findOrApply, &QPushButton::clicked, &ProductTest::slotSendCardFind);
    wire(f.receive.findOrApply, &QPushButton::clicked, &ProductTest::slotReceiveCardFind);
    wire(f.sendcard.colourTest, &QPushButton::clicked, &ProductTest::slotBeginSendCardColorTest);
    wire(f.receive.colourTest, &QPushButton::clicked, &ProductTest::slotBeginRecevCardColorTest);
    wire(f.sendcard.quick, &QPushButton::clicked, &ProductTest::sendCardCommunicateTest);
    wire(f.receive.quick, &QPushButton::clicked, &ProductTest::recvCardCommunicateTest);
    wire(f.sendcard.longTime, &QPushButton::clicked, &ProductTest::longTimeTest);
    wire(f.receive.longTime, &QPushButton::clicked, &ProductTest::longTimeTest);
    for (ProductTestCardTab* tab : {&f.sendcard, &f.receive})
        for (const auto& row : tab->patternButtons)
            for (QRadioButton* button : row)
                wire(button, &QRadioButton::toggled, &ProductTest::slotTestColor);
}

int ProductTest::currentTab() const
{
    return m_form.tabWidget->currentIndex();
}

ProductTestCardTab& ProductTest::cardTab(int index)
{
    return index == SendingTab ? m_form.sendcard : m_form.receive;
}

// --- the message box ---

void ProductTest::writeLine(const QString& message)
{
    // A message that already stands anywhere in the box is not added a second time; just the line
    // break is. Code that must show its whole text again, such as setLongTimeCount, therefore
    // calls clearLog first. After clearLog the first message lands on the second line, below an
    // empty one.
    QString text = m_form.msg_plainTextEdit->toPlainText() + "\n";
    if (!text.contains(message))
        text += message;
    m_form.msg_plainTextEdit->setPlainText(text);
}

void ProductTest::clearLog()
{
    m_form.msg_plainTextEdit->setPlainText(QString());
}

// Also ends a colour test: with m_colourTestRunning false, the next tick of the pattern timer does
// not rearm. The test window and the pattern buttons are left as they are.
void ProductTest::resetColourButtons()
{
    showCaption(m_form.sendcard.colourTest, "Color Test", "Ctrl+T");
    showCaption(m_form.receive.colourTest, "Color Test", "Ctrl+T");
    m_colourTestRunning = false;
}

// A count of 0 never replaces one already shown.
void ProductTest::updateFoundCount(int count)
{
    // Replaces the count line in place, from kFound to the end of that line, and keeps the lines
    // around it. With "Found: 2 sending card." in the box, a count of 3 on the sending tab gives
    // "Found: 3 sending card.". With no such line yet, one is added, even for a count of 0.
    QString text = m_form.msg_plainTextEdit->toPlainText();
    const int start = text.indexOf(kFound);
    if (start < 0) {
        writeLine(kFound + QString::number(count) + " " + tr("sending card."));
        return;
    }
    if (count == 0)
        return;
    int end = text.indexOf('\n', start);
    if (end < 0)
        end = text.size();
    const QString kind = currentTab() == SendingTab ? tr(" sending card.") : tr(" receiving card.");
    text.replace(start, end - start, kFound + QString::number(count) + kind);
    m_form.msg_plainTextEdit->setPlainText(text);
}

// --- waits ---

bool ProductTest::waitUntil(int ms, const std::function<bool()>& done)
{
    // Handles events until done() holds, the time is up or the panel is retired. Slots can run
    // inside this loop, also ones that start a wait of their own, so callers must expect member
    // state to have changed when it returns.
    const dialogs::NestedLoopDeletion::Loop wait(m_deletion);
    const QDeadlineTimer deadline(ms);
    QTimer wake; // ends the last wait for events at the deadline
    wake.setSingleShot(true);
    wake.start(ms);
    // WaitForMoreEvents sleeps until something happens. Without the wake timer a quiet panel would
    // sleep past the deadline; with it, the timer's own event ends the sleep and the conditions
    // are checked again.
    while (!m_deletion.retired() && !done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // True covers both a fulfilled condition and a passed deadline. Callers tell the two apart by
    // their own flags, such as m_sendDone.
    return !m_deletion.retired();
}

bool ProductTest::pause(int ms)
{
    // The condition never holds, so the full time passes unless the panel is closed.
    return waitUntil(ms, [] { return false; });
}

// --- the operation lock and the search ---

void ProductTest::disableOperation(bool disable)
{
    // closeComPort reads this to leave the port alone while an operation runs.
    m_locked = disable;
    // The result lamp of the last link test goes out when a new operation starts. Unlocking keeps
    // it, so a result stays visible.
    if (disable)
        m_form.lab_result->setStyleSheet(QString());
    // Buttons of the current tab alone are switched, so lock and unlock must happen on the same
    // tab; the other tab cannot be chosen in between. A test that is stopped by its own button
    // enables that button again right after locking.
    const int index = currentTab();
    const ProductTestCardTab& tab = cardTab(index);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             tab.findOrApply, tab.oneKey, tab.colourTest, m_form.btn_loadFile, tab.quick, tab.longTime})
        button->setEnabled(!disable);
    // Unlocking also ends the search mode. If the deck stayed in LedScreenQueryRunning, the next
    // press of a find button would take the "Finding stopped." branch instead of starting.
    if (!disable)
        setSearchState(false);
    // While an operation runs the other tab cannot be chosen.
    m_form.tabWidget->setTabEnabled(SendingTab, index == SendingTab || !disable);
    m_form.tabWidget->setTabEnabled(ReceivingTab, index == ReceivingTab || !disable);
}

void ProductTest::setSearchState(bool searching)
{
    // The find slots read this mode back from the deck: anything but LedScreenSendingImages counts
    // there as a search still going on.
    m_deck->setWorkMode(searching ? LedScreenQueryRunning : LedScreenSendingImages);
}

void ProductTest::startSearchRefresh()
{
    // Ends an earlier timer first, because its id would be overwritten and could no longer be
    // killed. A period of 0 or less means no refresh during the search.
    stopSearchRefresh();
    if (m_periods.searchRefresh <= 0)
        return;
    m_searchTimer = startTimer(m_periods.searchRefresh, Qt::CoarseTimer);
    m_searchClock.start();
}

void ProductTest::stopSearchRefresh()
{
    if (m_searchTimer)
        killTimer(m_searchTimer);
    m_searchTimer = 0;
}

void ProductTest::timerEvent(QTimerEvent* event)
{
    // m_searchTimer is 0 while no search refresh runs, so the events of other timers go on to
    // QWidget.
    if (event->timerId() != m_searchTimer) {
        QWidget::timerEvent(event);
        return;
    }
    // A coarse timer may fire a little early. The clock starts once with the timer, so this holds
    // back a first tick that comes before a full period.
    if (m_searchClock.elapsed() < m_periods.searchRefresh)
        return;
    // Asks the deck for the sending cards because m_sendCards is not assigned until the search has
    // ended.
    const int count = currentTab() == SendingTab ? (m_deck->getSendCardList() ? m_deck->getSendCardList()->size() : 0)
                                                 : recvCardCount();
    if (count > 0)
        updateFoundCount(count);
}

// Searches for a fixed time and leaves the result in m_sendCards and m_cardFound. Returns false
// only when the panel was closed meanwhile; finding no card still returns true. The deck stays in
// search mode afterwards, until the caller unlocks with disableOperation(false).
bool ProductTest::searchSendCards()
{
    m_form.msg_plainTextEdit->setPlainText(tr("Start finding sending card..."));
    startSearchRefresh();
    m_deck->findSendCard(1);
    setSearchState(true);
    showCaption(m_form.sendcard.findOrApply, "Stop Find");
    if (!pause(m_periods.search))
        return false;
    stopSearchRefresh();
    m_deck->stopFindSendCard();
    m_sendCards = m_deck->getSendCardList();
    m_cardFound = sendCardCount() > 0;
    if (m_cardFound)
        updateFoundCount(sendCardCount());
    return true;
}

// A null list counts as no cards, so callers can test the count before they use the pointer.
int ProductTest::sendCardCount() const
{
    return m_sendCards ? m_sendCards->size() : 0;
}

int ProductTest::recvCardCount() const
{
    return m_recvCards ? m_recvCards->size() : 0;
}

void ProductTest::resetFindLabel()
{
    showCaption(m_form.sendcard.findOrApply, "FindCardAndApply", "Ctrl+D");
}

void ProductTest::resetApplyLabel()
{
    showCaption(m_form.receive.findOrApply, "Apply parameters", "Ctrl+D");
}

// A one-key test that ends before its tail can be started again at once.
void ProductTest::endOperation()
{
    disableOperation(false);
    m_oneKeyRunning = false;
}

QString ProductTest::defaultFile() const
{
    return QDir(m_rootPath).filePath(kDefaultFile);
}

// clearFirst empties the current screen setup before loading; slotModeChanged loads the default
// file without that. The path is kept because the find slots refuse to start while m_parameterFile
// is empty.
void ProductTest::loadParameterFile(const QString& path, bool clearFirst)
{
    m_parameterFile = path;
    if (clearFirst && m_hub->getLedScreenBase())
        m_hub->getLedScreenBase()->loadclear();
    m_hub->loadConfig(path);
}

// --- slots of the panel ---

void ProductTest::slotClose()
{
    if (currentTab() == SendingTab)
        m_deck->stopFindSendCard();
    // Makes a running waitUntil return false, so the slot that waits leaves without going on to
    // its next step.
    m_deletion.retire();
}

void ProductTest::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form.retranslateUi(this);
        // The captions that tell what runs or was found keep telling it.
        retranslateCaptions(this);
    }
    QWidget::changeEvent(event);
}

void ProductTest::keyPressEvent(QKeyEvent* event)
{
    // The shortcuts call the same slots as the buttons. Those check that their button is enabled,
    // so a locked panel ignores the keys too.
    const bool sending = currentTab() == SendingTab;
    if (event->key() == Qt::Key_Enter) {
        slotOneKeyTest();
    } else if (event->modifiers() == Qt::ControlModifier) {
        // The modifiers must be Ctrl alone; Ctrl+Shift+D, for one, does nothing here.
        switch (event->key()) {
        case Qt::Key_D:
            sending ? slotSendCardFind() : slotReceiveCardFind();
            break;
        case Qt::Key_B:
            sending ? sendCardCommunicateTest() : recvCardCommunicateTest();
            break;
        case Qt::Key_T:
            sending ? slotBeginSendCardColorTest() : slotBeginRecevCardColorTest();
            break;
        case Qt::Key_G:
            longTimeTest();
            break;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void ProductTest::slotConfigFileSelection()
{
    const QString path = m_hub->dialogs().openFileName(this, tr("Load led screen parameters file"),
                                                       QDir::currentPath(), QStringLiteral("*.kvprj"));
    // An empty path means the dialog was cancelled; the file loaded before stays in use.
    if (path.isEmpty() || !path.contains(QLatin1String(".kvprj")))
        return;
    m_form.lineEdit->setText(path);
    writeLine(tr("Loading parameters file..."));
    loadParameterFile(path, true);
    writeLine(tr("Load parameter file succeed!"));
}

void ProductTest::slotModeChanged(int index)
{
    // Going to the sending tab stops the search and loads the default file again. Going to the
    // receiving tab searches for sending cards and sends them their parameters, since
    // slotSendAndSaveParameters needs that list there as well.
    stopSearchRefresh();
    resetColourButtons();
    if (index == SendingTab) {
        m_deck->stopFindSendCard();
        if (QFileInfo::exists(defaultFile()))
            loadParameterFile(defaultFile(), false);
        resetApplyLabel();
        disableOperation(false);
        clearLog();
        return;
    }
    disableOperation(true);
    if (!searchSendCards())
        return;
    writeLine(tr("Finding Sending card stopped."));
    showCaption(m_form.sendcard.findOrApply, "Apply parameters", "Ctrl+D");
    if (!m_cardFound) {
        disableOperation(false);
        writeLine(tr("Found nothing and stopped."));
        return;
    }
    writeLine(tr("Set send card parameters......"));
    m_deck->setSendCardParameter();
    if (!pause(m_periods.perSendCard))
        return;
    writeLine(tr("Set send card parameters complete!") + "\n");
    disableOperation(false);
}

void ProductTest::slotSendCardFind()
{
    // The one-key button stands for the lock here: it is disabled as long as an operation runs on
    // this tab.
    if (!m_form.sendcard.oneKey->isEnabled())
        return;
    if (m_parameterFile.isEmpty()) {
        writeLine(tr("The file path is null!"));
        m_deck->stopFindSendCard();
        setSearchState(false);
        writeLine(tr("Finding sending card stopped."));
        resetFindLabel();
        endOperation();
        return;
    }
    if (m_deck->getWorkMode() != LedScreenSendingImages) {
        // Left so by a search or by another window: end it and apply nothing.
        stopSearchRefresh();
        m_deck->stopFindSendCard();
        if (sendCardCount() > 0)
            writeLine(tr("Applying..."));
        setSearchState(false);
        resetFindLabel();
        writeLine(tr("Finding stopped."));
        endOperation();
        return;
    }
    // From here the way is lock, search, apply. A one-key test takes the same way and then leaves
    // through oneKeyTail, which unlocks; a plain find unlocks here and closes the port.
    resetColourButtons();
    disableOperation(true);
    if (!searchSendCards())
        return;
    writeLine(tr("Finding Sending card complete."));
    resetFindLabel();
    if (!m_cardFound) {
        disableOperation(false);
        writeLine(tr("Found nothing and stopped."));
        m_oneKeyRunning = false;
        return;
    }
    slotSendAndSaveParameters();
    if (m_oneKeyRunning) {
        oneKeyTail();
        return;
    }
    disableOperation(false);
    m_deck->closeCommunicationInterface();
    resetFindLabel();
}

void ProductTest::slotReceiveCardFind()
{
    if (!m_form.receive.oneKey->isEnabled())
        return;
    // The one-key test has already cleared the log and written its opening line, which must stay.
    if (!m_oneKeyRunning)
        clearLog();
    if (m_parameterFile.isEmpty()) {
        writeLine(tr("The file path is null!"));
        setSearchState(false);
        resetApplyLabel();
        endOperation();
        return;
    }
    if (m_deck->getWorkMode() != LedScreenSendingImages) {
        writeLine(tr("Finding stopped."));
        stopSearchRefresh();
        resetApplyLabel();
        endOperation();
        return;
    }
    resetColourButtons();
    disableOperation(true);
    resetApplyLabel();
    // No search here: the receiving cards are those the deck already lists. The pointer may be
    // null, which recvCardCount takes as none.
    m_recvCards = m_deck->getUniboxList();
    m_cardFound = recvCardCount() > 0;
    if (!m_cardFound) {
        disableOperation(false);
        writeLine(tr("Found nothing and stopped."));
        m_oneKeyRunning = false;
        return;
    }
    slotSendAndSaveParameters();
    // The one-key test goes on to its tail also when the apply failed.
    if (m_oneKeyRunning) {
        oneKeyTail();
        return;
    }
    disableOperation(false);
    resetApplyLabel();
}

void ProductTest::slotSendAndSaveParameters()
{
    // Expects the panel to be locked and m_cardFound to be true. Afterwards m_cardFound tells
    // whether the apply succeeded, no longer whether cards were found.
    stopSearchRefresh();
    resetColourButtons();
    if (sendCardCount() > 0) {
        currentTab() == SendingTab ? sendAndSaveToSendCards() : sendToRecvCards();
        return;
    }
    // slotSendCardFind comes here only with at least one card found, so an empty list matters on
    // the receiving tab, where the user is warned and the panel unlocked.
    if (currentTab() == SendingTab)
        return;
    m_cardFound = false;
    m_hub->dialogs().warning(
        this, QStringLiteral("Zerur"),
        tr("There haven't device list,you must be check your device connect correction!"));
    disableOperation(false);
    resetApplyLabel();
}

// Every card takes the first card's parameters but keeps its own port, address and version.
void ProductTest::copyFirstCardParameters()
{
    // The list must hold at least one card, as first() requires. The caller checks the count.
    const SendCardParameterBlock first = m_sendCards->first()->parameterBlock();
    // qAsConst keeps the range loop from detaching a shared Qt list; the cards behind the pointers
    // are still changed.
    for (SendCardInfo* card : qAsConst(*m_sendCards))
        card->parameterBlock() = first;
}

// A reply that does not come within its limit fails the step.
void ProductTest::sendAndSaveToSendCards()
{
    // Three steps in a fixed order: card parameters, screen parameters, save. The save is tried
    // only after the screen parameters were accepted. The waits grow with the number of cards:
    // three cards get three times perSendCard, then up to three times replyPerCard for each reply.
    writeLine(tr("Set send card parameter..."));
    m_deck->setSendCardParameter();
    if (!pause(sendCardCount() * m_periods.perSendCard))
        return;
    writeLine(tr("Set send card parameter complete!") + "\n");

    writeLine(tr("Set screen parameters(receive card parameters)......."));
    // The flags are cleared before the call, so a reply that arrives before the wait begins still
    // counts.
    m_sendDone = false;
    m_batchFailed = false;
    if (recvCardCount() > 0)
        m_hub->setTestWindowSize(QSize(m_recvCards->first()->boxWidth, m_recvCards->first()->boxHeight));
    if (sendCardCount() > 0)
        copyFirstCardParameters();
    // UniqueConnection lets this line run at every apply without the slot being called more than
    // once per signal.
    connect(m_deck, &TransmitterDeck::signalSendOK, this, &ProductTest::setUnitBoxParaOK, Qt::UniqueConnection);
    const int sent = m_deck->setBasicScreenParameters();
    // Ends early on success or on a reported failure, otherwise at the limit with both flags
    // false.
    if (!waitUntil(sendCardCount() * m_periods.replyPerCard, [this] { return m_sendDone || m_batchFailed; }))
        return;
    bool succeeded = false;
    QString closing = tr("Send to sending card failed!");
    // Success takes both: a return value of 0 from the call and the reply of the deck. The closing
    // text stays at the send failure unless this holds.
    if (sent == 0 && m_sendDone) {
        writeLine(tr("Set screen parameters(receive card parameters) succeed!"));
        m_saveDone = false;
        // Cleared again so that a failure reported during the sending does not end the wait for
        // the save.
        m_batchFailed = false;
        connect(m_deck, &TransmitterDeck::signalSaveOK, this, &ProductTest::saveUnitBoxParaOK, Qt::UniqueConnection);
        const int saved = m_deck->SaveUnitBoxPara();
        writeLine(tr("save to sending card..."));
        if (!waitUntil(sendCardCount() * m_periods.replyPerCard, [this] { return m_saveDone || m_batchFailed; }))
            return;
        succeeded = saved == 0 && m_saveDone;
        closing = succeeded ? tr("Saved to sending card succeed!") : tr("Saved to sending card failed!");
    }
    writeLine(closing);
    m_cardFound = succeeded;
}

void ProductTest::sendToRecvCards()
{
    writeLine("\n" + tr("Send parameters to receiving card......"));
    connect(m_deck, &TransmitterDeck::signalSendOK, this, &ProductTest::setUnitBoxParaOK, Qt::UniqueConnection);
    // Same handshake as for the sending cards, but the limit follows the number of receiving cards
    // and nothing is saved afterwards.
    m_sendDone = false;
    m_batchFailed = false;
    const int sent = m_deck->setBasicScreenParameters();
    if (!waitUntil(recvCardCount() * m_periods.replyPerCard, [this] { return m_sendDone || m_batchFailed; }))
        return;
    m_cardFound = sent == 0 && m_sendDone;
    writeLine(m_cardFound ? tr("Send to receiving card succeed!") : tr("Send parameters to receiving card failed!"));
}

void ProductTest::setUnitBoxParaOK()
{
    // Runs while waitUntil handles events; the loop there sees the flag at its next check.
    m_sendDone = true;
    qDebug() << "send ok";
}

void ProductTest::saveUnitBoxParaOK()
{
    m_saveDone = true;
    qDebug() << "save ok!";
}

void ProductTest::unitBoxParaFailed(const QString& account)
{
    // Ends the current wait at once, and the step counts as failed unless its reply had come too.
    m_batchFailed = true;
    writeLine(account);
}

// --- the one-key test ---

void ProductTest::slotOneKeyTest()
{
    // The second condition blocks a new start while a run is on, even if the button has been
    // enabled again in the meantime.
    if (!currentCardTab().oneKey->isEnabled() || m_oneKeyRunning)
        return;
    stopSearchRefresh();
    resetColourButtons();
    clearLog();
    writeLine(tr("One key test beginning..."));
    // Set before the find slot is called, because that slot reads it to keep the log and to go on
    // to oneKeyTail.
    m_oneKeyRunning = true;
    currentTab() == SendingTab ? slotSendCardFind() : slotReceiveCardFind();
}

void ProductTest::oneKeyTail()
{
    // Link test and pattern test run side by side during the pause. With m_showResult false,
    // showCommTestRst just stores the number received; the result is written once the pause is
    // over, below its own heading.
    m_packagesPlanned = kQuickPackages;
    m_showResult = false;
    connect(m_deck, &TransmitterDeck::reportCommTestRst, this, &ProductTest::showCommTestRst, Qt::UniqueConnection);
    m_deck->communicateTest(kQuickPackages, m_periods.frameInterval);
    startOneKeyScreenTest();
    // Two ticks make the pattern test: the first shows the diagonals, the second the bars again.
    // Both need m_oneKeyRunning to be true, so oneKeyPause has to outlast two pattern steps.
    m_patternTimer.start(m_periods.patternStep);
    if (!pause(m_periods.oneKeyPause))
        return;
    writeLine("\n" + tr("Start communication testing......"));
    m_showResult = true;
    // Called by hand to show the stored number. It also unlocks the panel, which is what frees the
    // receiving tab, as the branch for that tab below does not.
    showCommTestRst(m_packagesReceived);
    // The next one-key test counts from here; oneKeyTail does not reset the step at its start.
    m_patternStep = 0;
    if (currentTab() == SendingTab) {
        writeLine("\n" + tr("One key test stopped."));
        m_deck->closeCommunicationInterface();
        resetColourButtons();
        disableOperation(false);
        radioStep(false);
    } else {
        writeLine("\n" + tr("One key test complete."));
    }
    m_oneKeyRunning = false;
}

QRect ProductTest::unitBoxRect() const
{
    // With no current box the rectangle is a null QRect.
    const UnitBoxPara* box = m_deck->getCurrentUnitboxPara();
    return box ? QRect(box->boxStartX, box->boxStartY, box->boxWidth, box->boxHeight) : QRect();
}

void ProductTest::startOneKeyScreenTest()
{
    disableOperation(true);
    currentCardTab().colourTest->setEnabled(false);
    m_stage->setTestWindowGeometry(unitBoxRect());
    m_stage->slotAddTestWindow(TestColorBars);
    writeLine(tr("Start screen test..."));
}

// --- the colour test ---

void ProductTest::radioStep(bool enabled)
{
    // Checking a button that was not checked emits toggled, and slotTestColor then changes the
    // pattern and clears m_alternating. Callers set their own pattern and flag after this call.
    for (ProductTestCardTab* tab : {&m_form.sendcard, &m_form.receive})
        tab->patternButtons[ProductTestCardTab::Pure][ProductTestCardTab::Red]->setChecked(true);
    for (int index : {SendingTab, ReceivingTab}) {
        // The sending tab gets 13 to 24, the receiving tab 1 to 12, so the number alone tells
        // slotTestColor the row and colour.
        int key = kFirstKey[index];
        for (const auto& row : cardTab(index).patternButtons)
            for (QRadioButton* button : row) {
                button->setEnabled(enabled);
                button->setProperty(kKeyName, key++);
            }
    }
}

void ProductTest::slotBeginSendCardColorTest()
{
    colourTest(m_form.sendcard.colourTest);
}

void ProductTest::slotBeginRecevCardColorTest()
{
    colourTest(m_form.receive.colourTest);
}

void ProductTest::colourTest(QPushButton* button)
{
    if (!button->isEnabled())
        return;
    // The same button starts and stops. The timer is not stopped here: its next tick finds the
    // test ended, resets the step and does not rearm.
    if (m_colourTestRunning) {
        writeLine(tr("Stopped screen test."));
        m_colourTestRunning = false;
        m_alternating = false;
        showCaption(button, "Color Test", "Ctrl+T");
        radioStep(false);
        disableOperation(false);
        // Comes after radioStep, which may have switched the stage to the pattern of the first
        // button.
        m_stage->testModeChange(TestColorBars);
        return;
    }
    if (!m_oneKeyRunning)
        clearLog();
    radioStep(true);
    disableOperation(true);
    // The lock above disabled this button too; without this line the test could not be stopped.
    button->setEnabled(true);
    m_stage->setTestWindowGeometry(unitBoxRect());
    m_colourTestRunning = true;
    // Must follow radioStep(true), which can clear the flag through slotTestColor.
    m_alternating = true;
    m_patternStep = 0;
    m_stage->slotAddTestWindow(TestColorBars);
    m_patternTimer.start(m_periods.patternStep);
    showCaption(button, "Stop Test", "Ctrl+T");
    writeLine(tr("Start screen test..."));
}

void ProductTest::slotOneKeyDisplayStopped()
{
    const auto rearm = [this] { m_patternTimer.start(m_periods.patternStep); };
    // The one-key test shows one round and lets the timer end at step 2. A colour test goes round
    // instead, diagonals at step 1, bars at step 2 and back to 0, until it is stopped or a pattern
    // is chosen.
    if (m_oneKeyRunning) {
        if (++m_patternStep == 2) {
            m_stage->testModeChange(TestColorBars);
            writeLine(tr("Stopped screen test."));
        } else {
            m_stage->testModeChange(TestColorDiagonals);
            rearm();
        }
        return;
    }
    if (!m_colourTestRunning || !m_alternating) {
        m_patternStep = 0;
        return;
    }
    if (++m_patternStep == 2) {
        m_patternStep = 0;
        m_stage->testModeChange(TestColorBars);
    } else {
        m_stage->testModeChange(TestColorDiagonals);
    }
    rearm();
}

void ProductTest::slotTestColor(bool on)
{
    const int key = sender() ? sender()->property(kKeyName).toInt() : 0;
    // Choosing a pattern by hand ends the automatic change, also when the signal comes from the
    // button being unchecked; the pattern itself is set only for the button now checked.
    m_alternating = false;
    if (key < 1 || key > kColourButtons || !on)
        return;
    // Key 18 gives index 17: 17 % 12 is 5, and 5 / 4 is row 1, TestGrayRamp; 17 % 4 is colour 1.
    // Key 6 on the receiving tab gives the same pair.
    const int index = key - 1;
    m_stage->testModeChange(kRowModes[(index % 12) / 4]);
    m_stage->changeColor(index % 4);
}

// --- the link tests ---

void ProductTest::sendCardCommunicateTest()
{
    communicateTest(m_form.sendcard.quick);
}

void ProductTest::recvCardCommunicateTest()
{
    communicateTest(m_form.receive.quick);
}

void ProductTest::communicateTest(QPushButton* button)
{
    if (!button->isEnabled())
        return;
    // Does not wait for the result: the panel stays locked after this method returns, and
    // showCommTestRst unlocks it when the deck reports.
    disableOperation(true);
    clearLog();
    writeLine(tr("Start communication testing......"));
    connect(m_deck, &TransmitterDeck::reportCommTestRst, this, &ProductTest::showCommTestRst, Qt::UniqueConnection);
    m_packagesPlanned = kQuickPackages;
    m_showResult = true;
    m_deck->communicateTest(kQuickPackages, m_periods.frameInterval);
}

void ProductTest::showCommTestRst(int received)
{
    // Stored even when nothing is shown, for oneKeyTail to show later.
    m_packagesReceived = received;
    if (!m_showResult)
        return;
    // With 28 of 30 packages received this writes 28 received and 2 lost, and the red image is
    // shown; green needs all 30.
    writeLine(tr("send packegs:") + QString::number(m_packagesPlanned) + "\n" + tr("receive packegs:")
              + QString::number(received) + "\n" + tr("lost packegs:") + QString::number(m_packagesPlanned - received));
    m_form.lab_result->setStyleSheet(received == m_packagesPlanned ? QStringLiteral("image: url(:/images/green.png);")
                                                                   : QStringLiteral("image: url(:/images/red.png);"));
    writeLine(tr("Communication test finish!"));
    disableOperation(false);
    if (currentTab() == SendingTab)
        m_deck->closeCommunicationInterface();
}

void ProductTest::longTimeTest()
{
    QPushButton* button = currentCardTab().longTime;
    if (!button->isEnabled())
        return;
    // The second press stops the test. The captions of both tabs change together, while the lock
    // covers the current tab.
    if (m_longTimeRunning) {
        m_deck->stopCommunicationTest(true);
        m_longTimeRunning = false;
        disableOperation(false);
        for (ProductTestCardTab* tab : {&m_form.sendcard, &m_form.receive})
            showCaption(tab->longTime, "Long Time Test", "Ctrl+G");
        clearLog();
        m_longTimeLog += "\n" + tr("Long time test finish!");
        writeLine(m_longTimeLog);
        // The panel is the context object, so the delayed call is dropped if the panel is
        // destroyed first.
        if (currentTab() == SendingTab)
            QTimer::singleShot(m_periods.closePortDelay, this, &ProductTest::closeComPort);
        return;
    }
    // Takes back the stop request of the last test before a new one begins.
    m_deck->stopCommunicationTest(false);
    disableOperation(true);
    for (ProductTestCardTab* tab : {&m_form.sendcard, &m_form.receive})
        showCaption(tab->longTime, "Stop", "Ctrl+G");
    // Enabled again after the lock, so that this button can stop the test, also during the pause
    // below.
    button->setEnabled(true);
    clearLog();
    m_longTimeRunning = true;
    m_longTimeLog = tr("Start long time communication testing......") + "\n" + tr("Send packages:") + "0" + "\n"
                    + tr("receive packages:") + "0";
    writeLine(m_longTimeLog);
    // "Stop" may come before the first frame: then none is sent.
    if (!pause(m_periods.longTimeStart) || !m_longTimeRunning)
        return;
    // The count of -1 asks the deck for a test without end; progress then comes through the two
    // package signals.
    m_packagesPlanned = -1;
    connect(m_deck, &TransmitterDeck::sendPkgNum, this, &ProductTest::showSendLontTimeTestRst, Qt::UniqueConnection);
    connect(m_deck, &TransmitterDeck::receivePkgNum, this, &ProductTest::showRecvLontTimeTestRst,
            Qt::UniqueConnection);
    m_deck->communicateTest(-1, m_periods.frameInterval);
}

void ProductTest::showSendLontTimeTestRst(int sent)
{
    setLongTimeCount(1, sent);
}

void ProductTest::showRecvLontTimeTestRst(int received)
{
    setLongTimeCount(2, received);
}

// The counts are shown in place, after the colon of their line.
void ProductTest::setLongTimeCount(int line, int count)
{
    // The box is emptied because writeLine would otherwise append the whole log below the old one.
    clearLog();
    qDebug() << m_longTimeLog;
    QStringList lines = m_longTimeLog.split('\n');
    if (line < lines.size()) {
        QString& text = lines[line];
        const int colon = text.indexOf(':');
        if (colon >= 0)
            text = text.left(colon + 1) + QString::number(count);
    }
    m_longTimeLog = lines.join('\n');
    writeLine(m_longTimeLog);
}

void ProductTest::closeComPort()
{
    // An operation started since then uses the port and closes it itself.
    if (m_locked)
        return;
    m_deck->closeCommunicationInterface();
}

#include "moc_ProductTest.cpp"
