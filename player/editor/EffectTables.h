#pragma once

#include <QRgb>
#include <QStringList>
#include <QVector>

// The numbered vocabularies of the window attribute editor. Numbers are what a
// program file stores; names are source texts of the translation context
// "CommonDlgAttrWidget", translated by the editor.
namespace EffectTables {

struct Entry {
    int number;
    const char* name;
};

// Entry and exit effects, in list order; number 3 is "MoveUpConnect".
const QVector<Entry>& transitionEffects();
constexpr int kMoveUpConnect = 3;
// The transition effects without "MoveUpConnect".
QVector<Entry> transitionEffectsWithoutConnect();
const QVector<Entry>& textEffects();
// Stay list of pictures and of document, presentation and table pages.
const QVector<Entry>& fitModes();
const QVector<Entry>& cameraRemainModes();
const QVector<Entry>& rotations();
const QVector<Entry>& borderEffects();

// Source name of a numbered effect; null past the table.
const char* colorWordEffectSource(int n);
const char* fontEffectSource(int n);
const char* gradientSource(int n);
constexpr int kColorWordEffectCount = 40;
constexpr int kFontEffectCount = 4;
constexpr int kGradientCount = 42;
// Colours a gradient takes, 2 to 6; 0 for a gradient without colours or an unknown number.
int gradientColorCount(int gradient);

// Border styles 0 to 7: 0 is a text item "Static", k shows picture k - 1.
constexpr int kBorderStyleCount = 8;
const char* borderStaticSource();
QString borderStyleIcon(int style);

// Index of the initial choice (15) among the font sizes offered (fontSizeChoices).
constexpr int kInitialFontSizeIndex = 7;

// Default colours of the six colour pickers.
const QVector<QRgb>& defaultPickerColors();

} // namespace EffectTables
