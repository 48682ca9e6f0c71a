#pragma once

#include "CentralHub.h"
#include "MultiFuncCardDiaLog.h"
#include "PowerManagementWidget.h"
#include "SearchMultiFuncCard.h"
#include "SendSettingDialog.h"

#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace tool_windows {

// The multi-function card dialog's windows opened by their callers, for a test that
// looks at what they show: its search ("Add") and the search's progress, its
// rename and its power panel's channel names. The dialog itself is left hidden. It
// is made once, as the main window makes it (the card manager taken first), and
// kept, as the program keeps it, across languages. The hub's working mode, which
// the card dialog and its search switch, is put back once each window is done.
class FunctionCardWindows {
public:
    // The search with the send mode whose button is named mode chosen.
    void openSearch(const char* mode)
    {
        const auto restore = modeRestorer();
        dialog().findChild<QPushButton*>(QStringLiteral("pBtnSearch"))->click();
        dialog().searchWindow()->findChild<QRadioButton*>(QLatin1String(mode))->click();
        // Shown until it is closed, which ends its switching of the hub.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(dialog().searchWindow(), &QDialog::finished, [once, restore] {
            QObject::disconnect(*once);
            restore();
        });
    }
    // The search through sending cards with a search for them started, as its
    // panel's "Search SendingCard" starts one: its progress shows over it. (A card
    // search would forget the cards found before, which the windows opened later show.)
    void startSearch()
    {
        openSearch("pRadioBtn_sendCard");
        QWidget* panel = dialog().searchWindow()->sendSettingPanel();
        panel->findChild<QPushButton*>(QStringLiteral("pBtn_searchSendCard"))->click();
    }
    // As "Rename" does for the selected card.
    void rename()
    {
        const auto restore = modeRestorer();
        dialog().slotUpdateCardName();
        restore();
    }
    // As the power panel's "Remark" does.
    void nameChannels()
    {
        const auto restore = modeRestorer();
        dialog().powerPanel()->m_slotUpdatePowerRemarkInfo();
        restore();
    }

private:
    static std::function<void()> modeRestorer()
    {
        CentralHub* hub = CentralHub::instance();
        const WorkingMode mode = hub->getWorkingMode();
        const CommMode comm = hub->getCommunicationMode();
        return [hub, mode, comm] { hub->setWorkingMode(mode, comm); };
    }
    MultiFuncCardDiaLog& dialog()
    {
        if (!m_dialog) {
            CentralHub::instance()->initFuncCardManager();
            m_dialog = std::make_unique<MultiFuncCardDiaLog>();
        }
        return *m_dialog;
    }

    std::unique_ptr<MultiFuncCardDiaLog> m_dialog;
};

} // namespace tool_windows
