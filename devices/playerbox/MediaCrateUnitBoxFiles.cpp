/*
 * Saves receive-card settings to files, loads them back, summarises their versions and copies the
 * folders that hold them. Outside W1 mode one file, named after the current box, holds the whole
 * card list; savePlayerBoxUnitBoxW1 instead writes one file per card, named after the card's
 * identifier. Both loaders go through readUnitBoxFile, which parses into a separate content
 * object, and takeUnitBoxFile, which only then changes the members. getPlayerUnitBoxInfo reads a
 * file just for its versions and leaves the members alone.
 */
#include "MediaCrate.h"

#include "BoxFileName.h"
#include "CheckedSaveFile.h"
#include "DirectoryCopy.h"
#include "PlayerBoxUnitBoxDocument.h"
#include "VersionSummary.h"
#include "WorkingMode.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kUnitBoxFolder = QStringLiteral("PlayerBoxUnitBox");
const QString kConnectFolder = QStringLiteral("PlayerBoxConnect");

bool openForReading(QFile& file)
{
    return !file.fileName().isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text);
}

// A root as the folder copy joins names to it.
QString withSeparator(const QString& root)
{
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

} // namespace

bool MediaCrate::writeUnitBoxFile(const QString& path, const QList<const UnitBoxPara*>* cards) const
{
    if (path.isEmpty())
        return false;
    // A file the operator made read-only stays as it is.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.permission(QFileDevice::WriteOwner)) {
        qWarning() << "Unit-box file not written, it is read-only:" << path;
        return false;
    }
    // The result counts only after commit, so an open that fails returns before anything is
    // written.
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const auto identifier = m_workingMode == WorkingPlayerBoxW1 ? PlayerBoxUnitBoxDocument::WithCpuid
                                                                : PlayerBoxUnitBoxDocument::WithoutCpuid;
    PlayerBoxUnitBoxDocument::write(file.device(), m_advanceValue, cards, identifier);
    return file.commit();
}

bool MediaCrate::savePlayerBoxUnitBox(const QString& folder)
{
    if (m_currentPlayerBoxId.isEmpty())
        return false;
    const QString path = BoxFileName::path(folder, m_currentPlayerBoxId);
    // A null list tells the writer that no card list exists, which differs from a list that exists
    // and is empty.
    if (!m_unitBoxes)
        return writeUnitBoxFile(path, nullptr);
    // The copy holds pointers only, to give the writer a const view; the cards still belong to
    // m_unitBoxes.
    const QList<const UnitBoxPara*> cards(m_unitBoxes->cbegin(), m_unitBoxes->cend());
    return writeUnitBoxFile(path, &cards);
}

void MediaCrate::savePlayerBoxUnitBoxW1(const QString& folder)
{
    if (!m_unitBoxes)
        return;
    for (const UnitBoxPara* card : qAsConst(*m_unitBoxes)) {
        const QList<const UnitBoxPara*> own{card};
        // The result is not looked at, so a card whose file cannot be written does not keep the
        // others from being saved.
        writeUnitBoxFile(BoxFileName::path(folder, w1Identifier(*card)), &own);
    }
}

bool MediaCrate::readUnitBoxFile(QFile& file, PlayerBoxUnitBoxDocument::Content& content) const
{
    // Starting from the present value means that whatever the reader leaves untouched is written
    // back unchanged by takeUnitBoxFile.
    content.advance = m_advanceValue;
    QString error;
    if (!PlayerBoxUnitBoxDocument::read(file, content, error)) {
        qDebug() << "Unit-box file" << file.fileName() << "not read:" << error;
        return false;
    }
    // A read can succeed and still carry an error text: the part before the error is then used,
    // and the text is only logged.
    if (!error.isEmpty())
        qDebug() << "Unit-box file" << file.fileName() << "read up to an error:" << error;
    return true;
}

void MediaCrate::takeUnitBoxFile(const PlayerBoxUnitBoxDocument::Content& content)
{
    m_advanceValue = content.advance;
    if (!content.hasUnitBoxList)
        return;
    QList<UnitBoxPara*>* list = unitBoxList();
    for (const UnitBoxPara& card : content.cards) {
        // Only the first card put into an empty list becomes the current record. Callers that
        // clear the list first thus replace the current record as well, while cards added to a
        // filled list leave it alone.
        if (list->isEmpty())
            *m_current = card;
        list->append(new UnitBoxPara(card));
    }
}

void MediaCrate::loadCurrectPlayerUnitBox(const QString& folder)
{
    if (m_currentPlayerBoxId.isEmpty())
        return;
    QFile file(BoxFileName::path(folder, m_currentPlayerBoxId));
    if (!openForReading(file))
        return;
    const bool w1 = m_workingMode == WorkingPlayerBoxW1;
    // Outside W1 mode the old cards go as soon as the file opens, so a file that cannot be parsed
    // leaves the list empty. If the file does not open, they stay.
    if (!w1)
        clearUnitBoxList();
    PlayerBoxUnitBoxDocument::Content content;
    if (!readUnitBoxFile(file, content))
        return;
    // A W1 file replaces the cards only when it holds a card list.
    if (w1 && content.hasUnitBoxList)
        clearUnitBoxList();
    takeUnitBoxFile(content);
}

void MediaCrate::loadCurrectPlayerUnitBoxW1(const QString& folder)
{
    if (!m_sendCards)
        return;
    qDebug() << "loadCurrectPlayerUnitBoxW1:" << m_sendCards->size();
    for (int i = 0; i < m_sendCards->size(); ++i) {
        QFile file(BoxFileName::path(folder, m_sendCards->at(i)->playerBox.Pmac_addr));
        if (!openForReading(file))
            continue;
        if (i == 0)
            clearUnitBoxList();
        PlayerBoxUnitBoxDocument::Content content;
        if (readUnitBoxFile(file, content))
            takeUnitBoxFile(content);
    }
}

void MediaCrate::getPlayerUnitBoxInfo(const QString& boxIdentifier, QList<QString>& lines) const
{
    const QString folder = m_defaultPath + kUnitBoxFolder + QDir::separator();
    QFile file(BoxFileName::path(folder, boxIdentifier));
    if (!openForReading(file))
        return;
    // Cleared only after the file opened: without a file the caller's lines stay as they were, and
    // with an unreadable one they come back empty.
    lines.clear();
    PlayerBoxUnitBoxDocument::Content content;
    if (!readUnitBoxFile(file, content))
        return;
    VersionSummary::Counts counts;
    // Equal version texts are counted together, so three cards with versions A, A and B give A the
    // count 2 and B the count 1.
    for (const QString& version : qAsConst(content.versionTexts))
        ++counts[version];
    const QString prefix = tr(" ,ReceiveCard,");
    lines.append(VersionSummary::lines(counts, prefix, prefix));
}

void MediaCrate::copyMediaCrateUnitBox(const QString& targetRoot, const QString& sourceRoot)
{
    const QString target = withSeparator(targetRoot);
    const QString source = withSeparator(sourceRoot);
    // Both roots end in a separator by now, so /data and /data/ count as the same place and
    // nothing is copied onto itself. The comparison is by text, so two different spellings of one
    // folder count as different.
    if (target + kConnectFolder == source + kConnectFolder)
        return;
    for (const QString& folder : {kConnectFolder, kUnitBoxFolder}) {
        // A folder missing at the source is passed over, and the other one is still copied.
        if (QDir(source + folder).exists())
            DirectoryCopy::copyDirectoryFiles(source + folder, target + folder, true);
    }
}
