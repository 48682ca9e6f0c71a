#pragma once

#include "AdvancedSetValue.h"
#include "UnitBoxPara.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

// The player box's unit-box document (".kvcxml" in "PlayerBoxUnitBox"): root
// "config" version "1.0" holding one "UnitBoxList" with the box's seven advanced
// values and one "UnitBox" of 44 fields per receiving card (45 with the W1 card
// identifier). Numbers are decimal, MAC and identifier bytes lower-case
// hexadecimal each followed by ":".
namespace PlayerBoxUnitBoxDocument {

enum Identifier { WithoutCpuid, WithCpuid };

// What a document gives. advance starts as the caller's values and takes those the
// file names; cards are read from zeroed records in file order.
struct Content {
    bool hasUnitBoxList = false;
    AdvancedSetValue advance;
    std::vector<UnitBoxPara> cards;
    QStringList versionTexts; // the "version" text of each card that has one
};

// Without cards (null) the list is written empty, without the advanced values.
void write(QIODevice& device, const AdvancedSetValue& advance, const QList<const UnitBoxPara*>* cards,
           Identifier identifier);

// False (content untouched, error set) when the root is not "config" version "1.0".
// A document broken part-way keeps what was read before the break.
bool read(QIODevice& device, Content& content, QString& error);

} // namespace PlayerBoxUnitBoxDocument
