#pragma once

#include <QMap>
#include <QString>

// The media that the packer's "source" documents list, by MD5 sum. A sum
// becomes a file name in the export, so only 32 lower-case hex digits are
// taken, and only suffixes of letters and digits; other entries are skipped
// and logged.
class MediaSources {
public:
    // Adds the entries of one document; a later entry of the same sum replaces
    // the path. False when the file cannot be opened.
    bool read(const QString& documentPath);
    void clear() { m_paths.clear(); }

    // MD5 sum -> media path, ordered by sum.
    const QMap<QString, QString>& paths() const { return m_paths; }

    // "<md5>.<suffix>", the suffix being the text after the media name's last
    // dot (empty without a dot).
    static QString storedName(const QString& md5, const QString& mediaPath);
    static bool isAcceptedEntry(const QString& md5, const QString& mediaPath);

private:
    QMap<QString, QString> m_paths;
};
