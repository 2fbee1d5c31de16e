# flumara_tool_help(<target>): the tool's --help prints help.txt of the
# folder its CMakeLists.txt is in, built into the program. The tools' help
# test runs every tool registered here.
function(flumara_tool_help target)
  set(help_file ${CMAKE_CURRENT_SOURCE_DIR}/help.txt)
  file(READ ${help_file} help)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_help.cpp)
  # Written as it is: the text is not a CMake template.
  string(CONCAT text
    "// Generated from ${help_file}; do not edit.\n"
    "#include <cstdio>\n#include <cstring>\n\n"
    "#include \"common/tool_help.hpp\"\n\n"
    "bool tool_common::asked_for_help(int argc, char **argv) {\n"
    "  if (argc < 2 || std::strcmp(argv[1], \"--help\") != 0)\n"
    "    return false;\n"
    "  std::fputs(R\"tool_help(" "${help}" ")tool_help\", stdout);\n"
    "  return true;\n}\n")
  set(old "")
  if(EXISTS ${source})
    file(READ ${source} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${source} "${text}")
  endif()
  target_sources(${target} PRIVATE ${source})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${help_file})
  set_property(GLOBAL APPEND PROPERTY FLUMARA_TOOL_HELPS "${target}=${help_file}")
endfunction()
