#pragma once

#include "PixelForgeLibrary.h"

#include <QVector>

// The value lists behind the notice window's choices. Each entry pairs the value
// kept in the notice record with its untranslated name: the effect names the
// editor's text pages show too, so they share one translation.
struct NoticeChoice {
    int value;
    QByteArray name;
};
using NoticeChoices = QVector<NoticeChoice>;

namespace NoticeChoiceLists {

// SimpleTxtType: moving left or right, standing, moving up or down.
const NoticeChoices& textEffects();
constexpr int kStaticText = 403;
// Whether a text effect moves sideways, so its text may run head to tail.
bool movesSideways(int textEffect);

// TxtEffect.
const NoticeChoices& fontEffects();
// RotateDirection.
const NoticeChoices& rotations();

// TxtColorMode, 0 to 41.
const NoticeChoices& shades();
constexpr int kLastShade = 41;
// How many colours a shade uses: 0, or 2 to 6.
int shadeColourCount(int shade);

// TxtColorTemplate: "Custom" (0), then each colour-word effect that the renderer
// reports it can draw. "Custom" alone when no renderer object can be made.
NoticeChoices colorWords(const PixelForgeLibrary::Exports& renderer);

// The name a user reads for the choice, in the chosen language.
QString displayName(const NoticeChoice& choice);

} // namespace NoticeChoiceLists
