#pragma once

#include "ClusterScreenInfo.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QVBoxLayout;

// The player-box cluster dialog: sends the player's project to the player boxes
// of its screens. Works on player boxes: it switches the hub to them and keeps
// the mode it found.
class ClusterManagement : public QDialog {
    Q_OBJECT
public:
    explicit ClusterManagement(QWidget* parent = nullptr);

    // One check box per screen.
    void setScreenList(const QList<ClusterScreenInfo>& screens);
    QList<ClusterScreenInfo> screenList() const { return m_screens; }
    // The project folder to send; an empty one is refused with a warning.
    void setupLoadPath(const QString& folder);
    QString loadPath() const { return m_loadPath; }
    int savedWorkingMode() const { return m_savedWorkingMode; }

signals:
    void signalSendData(int value);
    void signalSendToUSB(int value);

public slots:
    void slotRelevanceEditOver();

private:
    int m_savedWorkingMode;
    QList<ClusterScreenInfo> m_screens;
    QList<QCheckBox*> m_screenBoxes;
    QVBoxLayout* m_layout;
    QString m_loadPath;
};
