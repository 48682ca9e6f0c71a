#pragma once

#include "GlyphText.h"

#include <QString>

#include <map>
#include <tuple>

// The texts a picture drew the last time it was drawn, kept tessellated: a text
// drawn again in the next picture is laid out and tessellated once, not at every
// frame. A text the next picture no longer draws is let go when that picture ends.
class GlyphTextCache {
public:
    // The text in that face, made when the last picture did not draw it.
    const GlyphText& text(const QString& text, const QString& fontName, bool bold, bool italic);
    // Ends a picture: forgets the texts it did not ask for.
    void endPicture();

    // How many texts were laid out and tessellated so far.
    int made() const { return made_; }

private:
    using Key = std::tuple<QString, QString, bool, bool>;
    struct Entry {
        GlyphText text;
        bool used = true;
    };

    std::map<Key, Entry> texts_;
    int made_ = 0;
};
