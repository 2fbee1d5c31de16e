// The trace behind windowtrace: one window file shown and closed through
// the real window and window manager at a fixed frame time, each frame's
// state, pixel position and background colour written to a stream.
#pragma once

#include <iosfwd>
#include <string>

namespace windowtrace {

// 0 when the window reached its target after opening and left the shown
// windows after closing; 1 when either never happened; 2 when the file
// gives no window.
int trace_window(const std::string &file, float frame_seconds,
                 std::ostream &out);

} // namespace windowtrace
