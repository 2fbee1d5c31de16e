// The picture the window system shows for the game's window, read from the
// data folder that the data build fills.
#pragma once

namespace VEX {

class XC_FILE_SYSTEM;
class XC_MAIN_WINDOW;

// Folder and file of the window's icon in the data folder.
constexpr const char *XC_WINDOW_ICON_FOLDER = "graphics";
constexpr const char *XC_WINDOW_ICON_FILE = "icon.png";

// Gives an open window its icon. A missing or unreadable picture is skipped
// with one line on stderr: the window keeps the window system's own icon and
// the game runs on. Nothing happens without an open window. True when the
// window got its icon.
bool give_window_its_icon(XC_MAIN_WINDOW &window,
                          const XC_FILE_SYSTEM &file_system);

} // namespace VEX
