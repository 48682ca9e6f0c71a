#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The fixed lists of the set-up wizard's first page: the port types a receiving
// card drives, with the number of data groups of each, and the scan modes. The
// port-type list keeps its repeated rows (the combo index picks the row), so a row
// is never looked up by its text. Stateless.
namespace GuideModuleLists {

enum ColorKind { Virtual = 0, Single = 1, Double = 2, Full = 3 };

struct PortTypeEntry {
    int colorKind;
    const char* portName;
    int channelCount; // data groups the port drives

    // "Full-75": the colour kind's word, a hyphen and the port name.
    QString comboText() const;
};

const QVector<PortTypeEntry>& portTypes();
// The first row of each screen type, picked when the type changes.
constexpr int kFirstFullColourPort = 0;
constexpr int kFirstSingleColourPort = 3;

// "Static", "1/4", "1/8", "1/16", "1/32", then "1/2" up to "1/64".
QStringList scanModes();
// The scan-mode item for a record's boxModuleHeight (the scan count less one).
int scanModeOfModuleHeight(int boxModuleHeight);
// The number after the last "/" of a scan-mode text; 0 for "Static".
int scanCountOf(const QString& scanModeText);

} // namespace GuideModuleLists
