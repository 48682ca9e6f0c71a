#pragma once

#include <QDialog>

#include <memory>

struct RenameDialogForm;

// Asks for a card's new name; an empty name is refused and the dialog stays open.
class RenameDialog : public QDialog {
    Q_OBJECT
public:
    explicit RenameDialog(QWidget* parent = nullptr);
    ~RenameDialog() override;

    void setDeviceInfo(const QString& mac, const QString& oldName);
    QString getNewName() const;

public slots:
    void slotCheckNewName();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RenameDialogForm> m_form;
};
