# Compiler warnings and sanitizers shared by every target of the project.

option(FLUMARA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
       OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(FLUMARA_SANITIZE ON CACHE BOOL "" FORCE)
endif()

add_library(flumara_options INTERFACE)
target_compile_options(flumara_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter)
target_include_directories(flumara_options INTERFACE ${CMAKE_SOURCE_DIR}/src)

if(FLUMARA_SANITIZE)
  target_compile_options(flumara_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(flumara_options INTERFACE -fsanitize=address,undefined)
endif()

# The password of the game's data archives. It is a build setting shared by the
# game and the data build, and is never logged or shown.
set(FLUMARA_ARCHIVE_PASSWORD "vexlund2pluvo" CACHE STRING
    "Password of the protected data archives")
mark_as_advanced(FLUMARA_ARCHIVE_PASSWORD)
