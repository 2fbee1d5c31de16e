// The data check: mounts a built Resources folder through the game's own
// resource manager, the way the game's start-up does (the main repository,
// "xml", the protected archives with the archive password, then every folder
// of resource_list.xml), and proves that everything the game asks for is
// there and usable (see required_data.hpp):
// - every required document parses, every picture decodes (none falls back
//   to the default texture), every resource name's folder is mounted;
// - every required picture has the size its widget cuts it by, and the
//   pieces of a picture grid (PANEL9) line up along rows and columns;
// - every atlas id the field draws is in its atlas, inside the picture, not
//   empty and of the size the drawing needs;
// - every font of fonts.xml has its page and description, and holds every
//   character of strings.xml; the required fonts exist;
// - every sound of sounds.xml decodes; the required sounds are listed;
// - config.xml holds every required key.
#pragma once

#include <string>
#include <vector>

namespace datacheck {

// The problems found, each naming its culprit; empty when the data is
// complete. `start_folder` holds the Resources folder. Changes the current
// folder to it (as the game does).
std::vector<std::string> check_resources(const std::string &start_folder,
                                         const std::string &password);

} // namespace datacheck
