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
# game and the data build, and is never logged or shown. The default is the
# password the game's archives have always used, so they open unchanged.
set(FLUMARA_ARCHIVE_DEFAULT_PASSWORD "mobek")
set(FLUMARA_ARCHIVE_PASSWORD "${FLUMARA_ARCHIVE_DEFAULT_PASSWORD}" CACHE STRING
    "Password of the protected data archives")
# Build folders configured before the default was the game's own keep the
# earlier default in their cache; it was never a chosen setting, so it moves.
if(FLUMARA_ARCHIVE_PASSWORD STREQUAL "vexlund2pluvo")
  set(FLUMARA_ARCHIVE_PASSWORD "${FLUMARA_ARCHIVE_DEFAULT_PASSWORD}" CACHE STRING
      "Password of the protected data archives" FORCE)
endif()
mark_as_advanced(FLUMARA_ARCHIVE_PASSWORD)
