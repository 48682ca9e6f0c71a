/*
 * Each lookup marks its text as used, and the end of a picture clears the marks and erases
 * unmarked texts, so a text goes at the second endPicture after its last request.
 */
#include "GlyphTextCache.h"

const GlyphText& GlyphTextCache::text(const QString& text, const QString& fontName, bool bold, bool italic)
{
    Key key{text, fontName, bold, italic};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        found = texts_.emplace(std::move(key), Entry{GlyphText(text, fontName, bold, italic)}).first;
        ++made_;
    }
    found->second.used = true;
    return found->second.text;
}

void GlyphTextCache::endPicture()
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            it = texts_.erase(it);
        }
    }
}
