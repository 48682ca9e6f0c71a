#pragma once

namespace process {

// The form of every log line of the suite's programs: the time it was written to
// the millisecond, the category and the message, so that a log can be laid beside a
// capture or another program's log. Once, early in main. QT_MESSAGE_PATTERN, when
// set, still has the last word.
void startProgramLog();

} // namespace process
