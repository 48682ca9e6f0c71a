/*
 * Holds the suffix lists per media group and maps a suffix to its material kind. kindOf() walks
 * the lists in a fixed order and returns the number of the first one that contains the suffix.
 */
#include "MediaSuffixes.h"

#include <utility>

namespace MediaSuffixes {

const QStringList& pictures()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for callers and for the table in kindOf().
    static const QStringList list = {"jpeg", "JPEG", "JPG", "jpg", "bmp", "BMP", "png", "PNG"};
    return list;
}

const QStringList& gifs()
{
    static const QStringList list = {"gif", "GIF", "Gif"};
    return list;
}

const QStringList& videos()
{
    static const QStringList list = {"rm",  "RM",  "rmvb", "RMVB", "asf",  "ASF",  "avi", "mov", "MOV", "divx", "DIVX",
                                     "flv", "FLV", "mpg",  "MPG",  "mpeg", "MPEG", "mpe", "MPE", "wmv", "WMV",  "mp4",
                                     "MP4", "mkv", "MKV",  "vob",  "VOB",  "3gp",  "3GP", "F4V", "f4v", "mtv",  "MTV",
                                     "amv", "AVI", "AMV",  "m2ts", "M2TS", "m4v",  "M4V", "m2v", "M2V", "ts",   "TS"};
    return list;
}

const QStringList& flash()
{
    static const QStringList list = {"swf", "SWF"};
    return list;
}

const QStringList& documents()
{
    // Lower case only, so a case-sensitive search misses "DOC".
    static const QStringList list = {"doc", "docx", "docm", "rtf"};
    return list;
}

const QStringList& sheets()
{
    static const QStringList list = {"xls", "xlsm", "xlsx", "kvtbs"};
    return list;
}

const QStringList& presentations()
{
    static const QStringList list = {"ppt", "pptx", "pptm"};
    return list;
}

QString videoFilterPatterns()
{
    // Written out separately from videos(): a new suffix has to be added in both places.
    return QStringLiteral(
        "*.rm *.RM *.rmvb *.RMVB *.asf *.ASF *.avi *.mov *.MOV *.divx *.DIVX *.flv *.FLV *.mpg *.MPG *.mpeg *.MPEG "
        "*.mpe *.MPE *.wmv *.WMV *.mp4 *.MP4 *.mkv *.MKV  *.vob *.VOB *.3gp *.3GP *.F4V *.f4v *.mtv *.AVI *.MTV "
        "*.amv *.AMV *.m2ts *.M2TS *.m4v *.M4V *.m2v *.M2V *.ts *.TS *.flv *.FLV");
}

int kindOf(const QString& suffix, Qt::CaseSensitivity sensitivity)
{
    // The pairs refer to the lists and copy none of them; their order decides which kind wins.
    const std::pair<const QStringList&, int> kinds[] = {
        {pictures(), 11}, {gifs(), 14},      {videos(), 21},        {flash(), 20},
        {documents(), 16}, {sheets(), 17}, {presentations(), 18},
    };
    for (const auto& kind : kinds) {
        // "Jpg" gives 11 when case is ignored but 0 when it counts, as the list has just "jpg" and
        // "JPG".
        if (kind.first.contains(suffix, sensitivity))
            return kind.second;
    }
    return 0;
}

} // namespace MediaSuffixes
