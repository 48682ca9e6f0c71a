#pragma once

// The colourful text's settings record. Its fields come with the text effects; until
// then the renderer accepts it and draws no text effect.
struct TextEffectParam {
};
