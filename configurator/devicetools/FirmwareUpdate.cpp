/*
 * Lets the operator choose a firmware image and send it to receiving cards over a raw Ethernet
 * adapter or to sending cards through the transmitter deck. The product buttons set m_productMode,
 * which decides which manager searches and updates. An accepted update runs in a thread of that
 * manager, whose queued signals move the bar and end in slotUpdateFinished; until then the actions
 * stay disabled. The search, the check-value question and the notices run nested event loops
 * registered with m_deletion, which closeEvent asks before it lets the window go.
 */
#include "FirmwareUpdate.h"

#include "AdapterChoice.h"
#include "CentralHub.h"
#include "FirmwareImage.h"
#include "FirmwareUpdateForm.h"
#include "FirmwareUpdateThread.h"
#include "LedScreenManager.h"
#include "QtDialogs.h"
#include "RawEtherLink.h"
#include "SendCardFirmwareUpdateThread.h"
#include "SendCardInfo.h"
#include "TransmitterDeck.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using AdapterChoice::adapterText;

namespace {

constexpr int kSearchWaitMs = 1000;
// Each count signal moves the search bar by this much, so ten signals fill it from 0 to 100.
constexpr int kSearchStep = 10;
constexpr int kSearchStepEnd = 100;
// Three header bytes from here on, 9 to 11, hold the major, minor and patch parts of the image's
// version.
constexpr int kVersionOffset = 9;
// What the sending-card manager answers when it has no card, or its only card does not match.
constexpr int kNoCardResult = -1;

// Holds the caller for ms milliseconds while events go on being handled, so the managers' signals
// still reach the window during a search. It is the default wait; setEventWait puts another in its
// place.
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Writes each part in hexadecimal without leading zeros: the parts 1, 18 and 5 give "1.12.5".
QString hexVersion(int major, int minor, int patch)
{
    return QStringLiteral("%1.%2.%3").arg(major, 0, 16).arg(minor, 0, 16).arg(patch, 0, 16);
}

bool hasCards(const QList<SendCardInfo*>* cards)
{
    return cards && !cards->isEmpty();
}

} // namespace

FirmwareUpdate::FirmwareUpdate(QWidget* parent)
    : QWidget(parent)
    , m_form(std::make_unique<FirmwareUpdateForm>())
    , m_wait(runEventsFor)
{
    m_form->setupUi(this);
    setObjectName(QStringLiteral("FirmwareUpdate"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_hub = CentralHub::instance();

    m_form->radioButton_FrameWireHub->setEnabled(true);
    m_form->radioButton_FrameWireHub->setChecked(true);
    m_form->progressBar_UpdateProgress->setRange(0, 100);
    m_form->progressBar_UpdateProgress->setValue(0);
    m_form->radioButton_sendcard->setChecked(false);
    m_form->radioButton_PlayerBox->hide();
    m_form->radioButton_MultiFunCard->hide();
    enableAdapterControls(true);
    slotSetupUpdateMode();
    initNetworkAdapters();
    m_form->radioButton_RecvCard_Select->setChecked(true);
    m_form->pushButton_Close->setText(tr("Close"));
    // The form's own warning text is kept, because an adapter problem takes its place in the label
    // during an update and slotUpdateFinished has to put it back.
    m_warning = m_form->label_Warning->text();
    m_form->label_Warning->setWordWrap(true);
    // Connected last: filling the adapter list and setting its index above would otherwise reach
    // slotChangeNetDevice, which opens the adapter.
    initConnect();
}

FirmwareUpdate::~FirmwareUpdate()
{
    delete m_notice;
    // A running firmware thread goes on; its signals die with this window.
    if (m_productMode == WorkingRawEthernet) {
        m_hub->getLedScreenManager()->stopFindRecvCard(0);
        m_hub->getLedScreenManager()->setWorkMode(LedScreenSendingImages);
    } else {
        m_hub->getTransmitterDeck()->stopFindSendCard();
        m_hub->getTransmitterDeck()->setWorkMode(LedScreenSendingImages);
    }
    m_form->pushButton_FindCard->setText(tr("Find Card"));
}

void FirmwareUpdate::setEventWait(EventWait wait)
{
    m_wait = std::move(wait);
}

void FirmwareUpdate::setDialogs(dialogs::IDialogs* dialogs)
{
    m_dialogs = dialogs;
}

dialogs::IDialogs& FirmwareUpdate::dialogs()
{
    // Dialogs handed in by setDialogs come first and stay the caller's. Otherwise the real ones
    // are made at the first need and kept for the window's lifetime.
    if (m_dialogs)
        return *m_dialogs;
    if (!m_qtDialogs)
        m_qtDialogs = std::make_unique<dialogs::QtDialogs>();
    return *m_qtDialogs;
}

void FirmwareUpdate::initConnect()
{
    for (QRadioButton* product : {m_form->radioButton_FrameWireHub, m_form->radioButton_sendcard,
                                  m_form->radioButton_PlayerBox, m_form->radioButton_MultiFunCard})
        connect(product, &QRadioButton::clicked, this, &FirmwareUpdate::slotSetupUpdateMode);
    connect(m_form->pushButton_FindCard, &QPushButton::clicked, this, &FirmwareUpdate::slotFindCard);
    connect(m_form->pushButton_SelectFile, &QPushButton::clicked, this, &FirmwareUpdate::slotSelectFirmwareFile);
    connect(m_form->pushButton_Update, &QPushButton::clicked, this, &FirmwareUpdate::slotStartUpdateFirmware);
    connect(m_form->pushButton_Close, &QPushButton::clicked, this, &FirmwareUpdate::slotClose);
    connect(m_form->comboBox_NetworkCardSelect, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FirmwareUpdate::slotChangeNetDevice);
    connect(m_form->radioButton_SendCard_Select, &QRadioButton::clicked, this, &FirmwareUpdate::slotCardChangeSend);
    connect(m_form->radioButton_RecvCard_Select, &QRadioButton::clicked, this, &FirmwareUpdate::slotCardChangeRecv);
    // Without a raw link there is no adapter to watch, and the window works without these reports.
    if (RawEtherLink* link = m_hub->getRawEtherLink())
        connect(link, &RawEtherLink::adapterProblemChanged, this, &FirmwareUpdate::slotAdapterChanged);
}

void FirmwareUpdate::enableAdapterControls(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_form->label, m_form->comboBox_NetworkCardSelect,
                                                           m_form->label_8, m_form->label_NetworkSpeed})
        control->setEnabled(enabled);
}

void FirmwareUpdate::enableCardControls(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_form->radioButton_RecvCard_Select, m_form->radioButton_SendCard_Select,
             m_form->radioButton_MultiFunCardUpdate, m_form->pushButton_FindCard, m_form->groupBox_CardInformation,
             m_form->groupBox_3})
        control->setEnabled(enabled);
}

// Locks what could start a second job, switch the product or close the window while a search or an
// update runs. The file button is not among them; slotStartUpdateFirmware handles it by itself.
void FirmwareUpdate::enableActions(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_form->radioButton_FrameWireHub, m_form->radioButton_sendcard, m_form->radioButton_PlayerBox,
             m_form->radioButton_MultiFunCard, m_form->pushButton_FindCard, m_form->pushButton_Update, m_form->pushButton_Close})
        control->setEnabled(enabled);
}

void FirmwareUpdate::slotSetupUpdateMode()
{
    if (m_form->radioButton_sendcard->isChecked()) {
        enableAdapterControls(false);
        m_hub->setWorkingMode(WorkingSendingCard, CommSerialDirect);
        m_productMode = WorkingSendingCard;
        // This slot runs at each click on a product. Without the unique connection a second click
        // would add another one, and each count signal would then move the bar twice.
        connect(m_hub->getTransmitterDeck(), &TransmitterDeck::signalFoundSendCard, this,
                &FirmwareUpdate::slotCardCount, Qt::UniqueConnection);
        enableCardControls(true);
        return;
    }
    // Whatever product is chosen other than the sending card takes the raw Ethernet way. This is
    // also the state the constructor starts in.
    enableAdapterControls(true);
    m_hub->setWorkingMode(WorkingRawEthernet, CommRawEthernet);
    m_productMode = WorkingRawEthernet;
    enableCardControls(false);
    connect(m_hub->getLedScreenManager(), &LedScreenManager::signalFoundRecvCard, this,
            &FirmwareUpdate::slotCardCount, Qt::UniqueConnection);
}

void FirmwareUpdate::initNetworkAdapters()
{
    RawEtherLink* link = m_hub->getRawEtherLink();
    if (!link)
        return;
    for (int i = 0; i < link->getValidNetcardCount(); ++i)
        m_form->comboBox_NetworkCardSelect->addItem(adapterText(link, i));
    AdapterChoice::explainEmptyList(m_form->comboBox_NetworkCardSelect, link);
    // Shows the adapter chosen and opens none: only the user's choice in the list does.
    const int chosen = AdapterChoice::chosenAdapter(link, m_hub->getLedScreenManager()->getNetDevName());
    m_form->comboBox_NetworkCardSelect->setCurrentIndex(chosen);
    // A negative index means that no adapter is chosen: the list then shows no entry and there is
    // no link state to ask for.
    if (chosen >= 0)
        showLinkState(chosen);
    AdapterChoice::askForChoice(m_form->comboBox_NetworkCardSelect);
}

QString FirmwareUpdate::linkStateText(int status)
{
    switch (status) {
    case 0:
        return tr("OFF");
    case 1:
        return tr("1G");
    case 2:
        return tr("100M");
    case AdapterDirectory::UnknownSpeedLink:
        return tr("unknown");
    default:
        // An unlisted status gives an empty text, which the callers take as a sign to leave the
        // speed label as it is.
        return QString();
    }
}

void FirmwareUpdate::showLinkState(int index)
{
    const QString text = linkStateText(m_hub->getRawEtherLink()->getCurrectNetcardStatus(index));
    if (!text.isEmpty())
        m_form->label_NetworkSpeed->setText(text);
}

void FirmwareUpdate::slotChangeNetDevice(int index)
{
    RawEtherLink* link = m_hub->getRawEtherLink();
    // The list reports index -1 when it loses its selection, and there is nothing to open then.
    if (!link || index < 0)
        return;
    showLinkState(index);
    link->networkDevicesOpen(index);
    // The manager keeps the name that initNetworkAdapters asks it for when it chooses the entry to
    // show, so it has to follow each change of adapter.
    m_hub->getLedScreenManager()->setNetDevName(link->getCurrectNetDevName());
}

void FirmwareUpdate::clearCardLabels()
{
    for (QLabel* label : {m_form->label_CardCount, m_form->label_CardList, m_form->label_CardMAC,
                          m_form->label_CardSoftVersion, m_form->label_CardDSTSoftVersion})
        label->clear();
    m_form->label_CardNum->setText(QStringLiteral("0"));
}

void FirmwareUpdate::slotFindCard()
{
    qDebug() << "FirmwareUpdate::slotFindCard, product" << m_productMode;
    // Receiving cards are reached through the chosen adapter, so the search does not start before
    // there is one. Sending cards need none.
    if (m_productMode == WorkingRawEthernet && m_form->comboBox_NetworkCardSelect->currentIndex() < 0) {
        dialogs().information(this, tr("Zerur"), AdapterChoice::choiceNeeded());
        return;
    }
    // Registered for the whole search: the waits below run events, and a close that arrives in
    // them must not delete the window while this method is still on the stack.
    const dialogs::NestedLoopDeletion::Loop search(m_deletion);
    clearCardLabels();
    // An update leaves the bar at its block count; the search steps it in percent.
    m_form->progressBar_UpdateProgress->setRange(0, kSearchStepEnd);
    // Clicks are still delivered during the waits, so a second search or an update could start
    // inside this one if the buttons stayed enabled.
    enableActions(false);
    if (m_productMode == WorkingSendingCard)
        searchSendingCards();
    else
        searchReceivingCards();
    // Events run for a second more after the search has stopped, so counts still on their way are
    // shown before the bar and the step go back to zero.
    m_wait(kSearchWaitMs);
    enableActions(true);
    m_searchStep = 0;
    m_form->progressBar_UpdateProgress->setValue(0);
}

// The managers empty (and free) their own lists when a search starts.
void FirmwareUpdate::searchSendingCards()
{
    TransmitterDeck* deck = m_hub->getTransmitterDeck();
    deck->findSendCard(1);
    m_form->pushButton_FindCard->setText(tr("Stop Find"));
    m_wait(kSearchWaitMs);
    deck->stopFindSendCard();
    // This mode outlasts the search. The destructor returns the deck to sending images if sending
    // cards are still the product then.
    deck->setWorkMode(LedScreenFirmwareBusy);
    m_form->pushButton_FindCard->setText(tr("Find Card"));
}

void FirmwareUpdate::searchReceivingCards()
{
    LedScreenManager* manager = m_hub->getLedScreenManager();
    manager->startFindRecvCard();
    m_form->pushButton_FindCard->setText(tr("Stop Find"));
    m_wait(kSearchWaitMs);
    // The search is stopped before the mode changes, so both steps come after the wait in which
    // the cards could answer.
    manager->stopFindRecvCard(0);
    manager->setWorkMode(LedScreenFirmwareBusy);
    m_form->pushButton_FindCard->setText(tr("Find Card"));
}

void FirmwareUpdate::slotCardCount(int count)
{
    // The bar shows that answers come in, not how much is left, as the number of cards is unknown.
    // It goes 10, 20 and so on to 100, and the next signal sends it back to 0.
    m_searchStep = m_searchStep >= kSearchStepEnd ? 0 : m_searchStep + kSearchStep;
    m_form->progressBar_UpdateProgress->setValue(m_searchStep);
    m_form->label_CardCount->setText(QString::number(count));
    showCardList();
}

void FirmwareUpdate::showCardList()
{
    const QList<SendCardInfo*>* cards = m_hub->getTransmitterDeck()->getSendCardList();
    // With no list or an empty one the label keeps its text; slotFindCard has emptied it before
    // the search began.
    if (!hasCards(cards))
        return;
    QString text;
    for (int i = 0; i < cards->size(); ++i) {
        const SendCardInfo* card = cards->at(i);
        text += QStringLiteral("Card: %1, Com = %2, Card Addr = %3, Ver: %4.%5.%6\n")
                    .arg(i)
                    .arg(card->comPort)
                    .arg(card->card_addr)
                    .arg(card->main_version)
                    .arg(card->hardware_version)
                    .arg(card->firmware_version);
    }
    m_form->label_CardList->setText(text);
}

QString FirmwareUpdate::targetVersionOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray header = file.read(FirmwareImage::kHeaderSize);
    // A file shorter than the header cannot hold a whole one, so it gets an empty version, like a
    // file that does not open.
    if (header.size() < FirmwareImage::kHeaderSize)
        return QString();
    // The casts keep high bytes positive where char is signed: 0x9a gives 154 and is written "9a",
    // while a plain char would give -102.
    return hexVersion(uchar(header.at(kVersionOffset)), uchar(header.at(kVersionOffset + 1)),
                      uchar(header.at(kVersionOffset + 2)));
}

void FirmwareUpdate::slotSelectFirmwareFile()
{
    m_imagePath = dialogs().openFileName(this, tr("Open Image File"), QDir::currentPath(),
                                         tr("Image file(*.kvcode *.rbf);;All files(*.*)"));
    // An empty path is stored as well, so after it slotStartUpdateFirmware asks for a file instead
    // of sending the one chosen before. The version is read only from a real path.
    m_form->lineEdit_FilePath->setText(m_imagePath);
    if (!m_imagePath.isEmpty())
        m_targetVersion = targetVersionOf(m_imagePath);
}

void FirmwareUpdate::slotStartUpdateFirmware()
{
    if (m_imagePath.isEmpty()) {
        showNotice(tr("Select a new file please before upgrade!"));
        return;
    }
    if (!confirmImageCheck(m_imagePath))
        return;
    // Read once more, because the file may have changed on disk since it was chosen, and the
    // labels should show the version of what is sent now.
    m_targetVersion = targetVersionOf(m_imagePath);
    enableActions(false);
    m_form->pushButton_SelectFile->setEnabled(false);
    const int result = startManagerUpdate(m_imagePath);
    // A negative result means that nothing was started, so no finished signal will come and the
    // actions are enabled here. After an accepted update slotUpdateFinished does that.
    if (result < 0) {
        reportRefusal(result);
        enableActions(true);
    }
    m_form->pushButton_SelectFile->setEnabled(true);
}

// The managers would send such an image with a check value made to fit, which
// the cards then trust: the operator decides, and nothing goes out by default.
bool FirmwareUpdate::confirmImageCheck(const QString& path)
{
    FirmwareImage image;
    // The question is only about an image that loads and whose check value was mended. One that
    // does not load passes here as well, and its fate is left to the manager's own answer.
    if (!image.load(path) || !image.crcMended())
        return true;
    // Four digits with leading zeros, so both values line up in the question: 31 is shown as
    // 0x001f.
    const auto hex = [](ushort value) { return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0')); };
    const QString text = tr("The check value in the header of %1 is %2, but its contents give %3: the file may be "
                            "damaged. Send it to the cards anyway?")
                             .arg(QDir::toNativeSeparators(path), hex(image.storedCrc()), hex(image.bodyCrc()));
    qDebug() << "FirmwareUpdate:" << path << "header check value" << image.storedCrc() << "contents"
             << image.bodyCrc();
    const dialogs::NestedLoopDeletion::Loop asking(m_deletion);
    const int yes = 0;
    const int no = 1;
    // The answer is the index of the button in the list. Only 0 lets the update go on; whatever
    // else comes back counts as a no.
    return dialogs().choice(this, tr("Zerur"), text, {tr("Yes"), tr("No")}, no, dialogs::IDialogs::Icon::Question)
           == yes;
}

int FirmwareUpdate::startManagerUpdate(const QString& path)
{
    qDebug() << "FirmwareUpdate::startManagerUpdate" << path << "product" << m_productMode;
    if (m_productMode == WorkingRawEthernet) {
        LedScreenManager* manager = m_hub->getLedScreenManager();
        // Remembered before the change below, so that a refused update can give the manager back
        // the mode it was in.
        const LedScreenMode before = manager->getWorkMode();
        manager->setWorkMode(LedScreenFirmwareBusy);
        // The raw thread only queues frames and may finish before firmwareUpdate returns.
        followThread(manager->nextUpdateThread());
        // Taken before the update starts, so a loss during its very first blocks counts too.
        // rawUpdateEnd compares this number with the one at the end.
        m_linkLossesAtStart = manager->transportLinkLosses();
        const int result = manager->firmwareUpdate(path);
        // Refused, the pictures (and an update still going out between them) go on as they went.
        if (result < 0) {
            manager->setWorkMode(before);
            return result;
        }
        m_rawUpdateRuns = true;
        m_adapterLostInUpdate = false;
        // Another adapter would carry the rest of the blocks to cards that never got the start.
        m_form->comboBox_NetworkCardSelect->setEnabled(false);
        // slotAdapterChanged ignores reports until m_rawUpdateRuns is set, so an adapter that was
        // lost before that would go unnoticed without this look at the present state.
        showAdapterProblem();
        return result;
    }
    TransmitterDeck* deck = m_hub->getTransmitterDeck();
    // The card kind chosen in the form becomes the deck's work mode, set before the update starts:
    // receiving cards, multi-function cards, or else the sending cards themselves.
    if (m_form->radioButton_RecvCard_Select->isChecked())
        deck->setWorkMode(LedScreenFirmwareRecvCard);
    else if (m_form->radioButton_MultiFunCardUpdate->isChecked())
        deck->setWorkMode(LedScreenFirmwareMultiFunctionCard);
    else
        deck->setWorkMode(LedScreenFirmwareBusy);
    const int result = deck->firmwareUpdate(path);
    if (result >= 0) {
        followThread(deck->firmwareThread());
        connect(deck->firmwareThread(), &SendCardFirmwareUpdateThread::updateReport, this,
                &FirmwareUpdate::slotUpdateReport, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    return result;
}

// A manager keeps its thread for later updates: each signal reaches this window once.
template <typename Thread>
void FirmwareUpdate::followThread(Thread* thread)
{
    if (!thread)
        return;
    // The signals come from the update's thread, and the slots change widgets. Queued, they run in
    // the GUI thread, where widgets may be touched.
    const auto once = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(thread, &Thread::updateProgress, this, &FirmwareUpdate::slotUpdatePregress, once);
    connect(thread, &Thread::updateFinished, this, &FirmwareUpdate::slotUpdateFinished, once);
}

// Turns a manager's negative result into a notice. With receiving cards, a code that is neither
// the running update nor the missing card is told as a wrong version.
void FirmwareUpdate::reportRefusal(int result)
{
    if (m_productMode == WorkingRawEthernet) {
        if (result == LedScreenManager::kUpdateStillGoingOut)
            showNotice(tr("A firmware update is still going out to the cards."));
        else
            showNotice(result == kNoCardResult ? tr("There are none receiving card!")
                                               : tr("Receiving card's version is wrong!"));
        return;
    }
    // -1 also stands for a single card that does not match: the list tells them apart.
    const bool noCard = result == kNoCardResult && !hasCards(m_hub->getTransmitterDeck()->getSendCardList());
    showNotice(noCard ? tr("There are none send card!") : tr("Sending card's version is wrong!"));
}

void FirmwareUpdate::slotUpdatePregress(int done, int total)
{
    // The maximum goes first: QProgressBar ignores a value outside its range, so block 250 of 400
    // would not show while the maximum is still the search's 100.
    m_form->progressBar_UpdateProgress->setMaximum(total);
    m_form->progressBar_UpdateProgress->setValue(done);
    if (m_productMode == WorkingRawEthernet) {
        m_form->label_CardNum->setText(QStringLiteral("0"));
        m_form->label_CardMAC->setText(QStringLiteral("0"));
        m_form->label_CardSoftVersion->setText(m_targetVersion);
        m_form->label_CardDSTSoftVersion->setText(m_targetVersion);
        return;
    }
    m_form->label_CardNum->setText(QStringLiteral("1"));
    const QList<SendCardInfo*>* cards = m_hub->getTransmitterDeck()->getSendCardList();
    // The list may be empty by the time this queued signal is handled, so the labels are cleared
    // instead of reading a first card that is not there.
    if (!hasCards(cards)) {
        m_form->label_CardMAC->clear();
        m_form->label_CardSoftVersion->clear();
        m_form->label_CardDSTSoftVersion->clear();
        return;
    }
    const SendCardInfo* card = cards->first();
    m_form->label_CardMAC->setText(QString::number(card->card_addr));
    m_form->label_CardSoftVersion->setText(hexVersion(card->main_version, card->hardware_version,
                                                      card->firmware_version));
    m_form->label_CardDSTSoftVersion->setText(m_targetVersion);
}

// Keeps the outcome for each card as text for the notice of slotUpdateFinished, so it has to
// arrive before the finished signal. Cards 0 and 1 updated and card 2 failed give two lines,
// "Sending cards updated: 0, 1" and "Sending cards that failed: 2". When no card failed or was
// left out the text stays empty, as the plain success notice says enough.
void FirmwareUpdate::slotUpdateReport(const QList<int>& updated, const QList<int>& failed, const QList<int>& notTried)
{
    const auto addresses = [](const QList<int>& cards) {
        QStringList texts;
        for (int address : cards)
            texts << QString::number(address);
        return texts.join(QStringLiteral(", "));
    };
    QStringList lines;
    if (!failed.isEmpty() || !notTried.isEmpty()) {
        if (!updated.isEmpty())
            lines << tr("Sending cards updated: %1").arg(addresses(updated));
        if (!failed.isEmpty())
            lines << tr("Sending cards that failed: %1").arg(addresses(failed));
        if (!notTried.isEmpty())
            lines << tr("Sending cards not tried: %1").arg(addresses(notTried));
    }
    m_cardReport = lines.join(QLatin1Char('\n'));
}

void FirmwareUpdate::slotUpdateFinished(int first, int second)
{
    qDebug() << "FirmwareUpdate::slotUpdateFinished" << first << second << m_cardReport;
    if (m_closed) {
        qInfo() << "firmware update: its end came after its window closed; nothing is shown";
        return;
    }
    const QString report = m_cardReport.isEmpty() ? QString() : QLatin1Char('\n') + m_cardReport;
    // Emptied once it is copied, so the next update's notice does not repeat the cards of this
    // one.
    m_cardReport.clear();
    // Ended before a notice opens: its event loop could still deliver adapter reports, and with
    // the flag down slotAdapterChanged leaves the restored warning alone.
    if (m_rawUpdateRuns) {
        m_rawUpdateRuns = false;
        m_adapterLost = false;
        m_form->label_Warning->setText(m_warning);
        m_form->comboBox_NetworkCardSelect->setEnabled(true);
    }
    // The order of the tests matters, as both numbers carry a meaning by sign. A negative second
    // is a version mismatch, so -3 is shown as 3, and it wins over first. Then a negative first is
    // a failure with a count, and zero a failure without one. Only a positive first is a success,
    // with second as the number of blocks sent.
    if (second < 0) {
        showNotice(tr("Upgrade failed!") + " " + tr("Card version mismatching: ") + QString::number(-second) + report);
    } else if (first < 0) {
        showNotice(tr("Upgrade failed!") + " " + tr("Count: ") + QString::number(-first) + report);
    } else if (first == 0) {
        showNotice(tr("Upgrade failed!") + report);
    } else {
        m_form->progressBar_UpdateProgress->setValue(second);
        m_hub->getLedScreenManager()->setWorkMode(LedScreenSendingImages);
        if (m_productMode == WorkingSendingCard)
            showNotice(tr("Upgrade succeed!") + "\n"
                       + tr("Please do not power off, patiently waiting to send cards led lights flashing and then "
                            "the next step!"));
        else
            showNotice(rawUpdateEnd(second));
        m_form->pushButton_SelectFile->setEnabled(true);
    }
    // Reached only after the notice has been answered, because showNotice does not return earlier.
    // Until then the actions stay disabled.
    enableActions(true);
    m_form->progressBar_UpdateProgress->setValue(0);
}

// Frames still in the adapter's queue when its link went are lost on the way, and
// nothing tells which: the cards may lack blocks however many went out. A loss too
// short for the link watch to see shows in the sends that found the adapter gone.
QString FirmwareUpdate::rawUpdateEnd(int blocks) const
{
    const bool linkLost = m_hub->getLedScreenManager()->transportLinkLosses() != m_linkLossesAtStart;
    // Either sign is enough: the flag holds what the link watch reported, and the counter what the
    // sends met. A counter that went from 2 to 3 gives the warning even if the watch saw nothing.
    if (!m_adapterLostInUpdate && !linkLost)
        return tr("The firmware went out whole to the cards: %1 blocks and the end marker.").arg(blocks);
    qWarning() << "firmware update: ended, its adapter lost during it: the cards may lack blocks sent just before";
    return tr("The firmware went out to the cards: %1 blocks and the end marker, but the network adapter was lost "
              "during the update: the cards may lack blocks sent just before. Update again.")
        .arg(blocks);
}

void FirmwareUpdate::slotUpgradeFileSize(int size)
{
    m_form->progressBar_UpdateProgress->setMaximum(size);
}

void FirmwareUpdate::slotSetProcessMaxValue(int maximum)
{
    m_form->progressBar_UpdateProgress->setMaximum(maximum);
}

void FirmwareUpdate::slotClose()
{
    close();
}

void FirmwareUpdate::closeEvent(QCloseEvent* event)
{
    // While one of the registered nested loops runs the close is put off, and nothing below may
    // happen yet: the window is still in use further up the stack.
    if (m_deletion.deferClose(event))
        return;
    // The cut below, or the thread, may still post the update's end: it finds the window closed.
    m_closed = true;
    // Only an update that waits for its lost adapter is cut short. The flags go down before the
    // call, so adapter reports that follow find no update to tell about.
    if (m_adapterLost) {
        m_rawUpdateRuns = false;
        m_adapterLost = false;
        m_hub->getLedScreenManager()->firmwareUpdateCutShort();
    }
    emit signalClosed();
    QWidget::closeEvent(event);
}

void FirmwareUpdate::slotAdapterChanged(const QString& problem)
{
    if (!m_rawUpdateRuns)
        return;
    // Told as lost, even when it is back before this window reads it.
    m_adapterLostInUpdate = m_adapterLostInUpdate || !problem.isEmpty();
    showAdapterProblem();
}

// Read from the manager's own transport, the one that carries the update.
void FirmwareUpdate::showAdapterProblem()
{
    const QString problem = m_hub->getLedScreenManager()->transportProblem();
    const bool lost = !problem.isEmpty();
    m_form->label_Warning->setText(lost ? problem : m_warning);
    // During an update Close is enabled only while the adapter is missing, as the update could
    // otherwise wait without end and the operator would have no way out. When the adapter returns,
    // the button is disabled again.
    m_form->pushButton_Close->setEnabled(lost);
    const QString linkState = linkStateText(m_hub->getRawEtherLink()->chosenAdapterLink());
    if (!linkState.isEmpty())
        m_form->label_NetworkSpeed->setText(linkState);
    if (lost)
        qWarning().noquote() << "firmware update: it waits for the network adapter; closing the window cuts it short:"
                             << problem;
    // This flag follows the present state and falls when the adapter is back, which is what
    // closeEvent needs to know. The one below only gathers, for the final notice.
    m_adapterLost = lost;
    m_adapterLostInUpdate = m_adapterLostInUpdate || lost;
}

void FirmwareUpdate::showNotice(const QString& text)
{
    // At most one notice exists at a time: a new one takes the place of one still open.
    delete m_notice;
    m_notice = new QMessageBox(QMessageBox::Warning, tr("Zerur"), text, QMessageBox::NoButton, this);
    // Added with a text of its own instead of as a standard button, so the label comes from this
    // window's translations.
    m_notice->addButton(tr("Yes"), QMessageBox::YesRole);
    m_notice->setWindowModality(Qt::WindowModal);
    // Registered around exec, so that a close of the window arriving while the notice is up waits
    // until it has been answered.
    const dialogs::NestedLoopDeletion::Loop notice(m_deletion);
    m_notice->exec();
    delete m_notice;
}

#include "moc_FirmwareUpdate.cpp"
