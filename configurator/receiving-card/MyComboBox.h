#pragma once

#include <QComboBox>
#include <QString>
#include <QVector>

// The combo box of LED driver chips: one item per known chip, in a fixed order,
// each mapped to the one-byte chip value a receiving-card record stores. Several
// chips share a value (0 above all), so a value selects the first chip that has
// it. Choosing an item reports its value; filling the list at construction does not.
class MyComboBox : public QComboBox {
    Q_OBJECT
public:
    struct ChipEntry {
        QString name;
        int index;
        uchar value;
    };

    explicit MyComboBox(QWidget* parent = nullptr);

    // Selects the first chip with this value, or "General chip" when none has it.
    void setCurrentChipVal(int value);
    const QVector<ChipEntry>& chips() const { return m_chips; }

    // At least as wide as the style draws the longest chip name, which Qt's own
    // measure of the names' ink leaves a few pixels short.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currDriverChipVal(uchar value);

public slots:
    // Reports the value of item index; an index outside the list reports item 0's.
    void selectItem(int index);

private:
    int widthOfLongestName() const;

    QVector<ChipEntry> m_chips;
};
