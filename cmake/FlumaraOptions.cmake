# Compiler warnings and sanitizers shared by every target of the project.

option(FLUMARA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
       OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(FLUMARA_SANITIZE ON CACHE BOOL "" FORCE)
endif()

# A warning from the project's own code fails the test build, so that a new
# one is seen instead of joining a list nobody reads. Off for the players'
# release build: a newer compiler's new warning must not stop the game from
# building. Libraries' headers come in as system headers and warn in no build.
option(FLUMARA_WARNINGS_AS_ERRORS
       "Fail the build on a compiler warning from the project's own code"
       ${FLUMARA_SANITIZE})

add_library(flumara_options INTERFACE)
target_compile_options(flumara_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter)
if(FLUMARA_WARNINGS_AS_ERRORS)
  target_compile_options(flumara_options INTERFACE -Werror)
endif()
target_include_directories(flumara_options INTERFACE ${CMAKE_SOURCE_DIR}/src)

if(FLUMARA_SANITIZE)
  target_compile_options(flumara_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(flumara_options INTERFACE -fsanitize=address,undefined)
  # The leak check runs at every sanitized program's exit
  # (src/platform/leak_check.cpp).
  target_compile_definitions(flumara_options INTERFACE FLUMARA_LEAK_CHECK)
endif()

# The password of the game's data archives, shared by the game and the data
# build. It is kept out of CMakeCache.txt (a file every user can read): a
# password of one's own is read from a file only its owner can read, named
# by FLUMARA_ARCHIVE_PASSWORD_FILE (the cache holds the file's name only).
# Without one the build uses the password the game's archives have always
# used, so a fresh clone builds without any set-up.
set(FLUMARA_ARCHIVE_DEFAULT_PASSWORD "mobek")
set(FLUMARA_ARCHIVE_PASSWORD_FILE "" CACHE FILEPATH
    "File holding the password of the protected data archives (owner-only)")
if(DEFINED CACHE{FLUMARA_ARCHIVE_PASSWORD})
  # A build folder configured when the password was a cache setting, or a
  # -D on the command line: the value is taken over once and leaves the
  # cache. The project's earlier default was never a chosen setting.
  set(flumara_cached_password "$CACHE{FLUMARA_ARCHIVE_PASSWORD}")
  unset(FLUMARA_ARCHIVE_PASSWORD CACHE)
  if(NOT flumara_cached_password STREQUAL "vexlund2pluvo" AND
     NOT flumara_cached_password STREQUAL FLUMARA_ARCHIVE_DEFAULT_PASSWORD)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/secret)
    file(CHMOD ${CMAKE_BINARY_DIR}/secret
         PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(FLUMARA_ARCHIVE_PASSWORD_FILE ${CMAKE_BINARY_DIR}/secret/password.txt
        CACHE FILEPATH "" FORCE)
    file(WRITE ${FLUMARA_ARCHIVE_PASSWORD_FILE} "${flumara_cached_password}")
    file(CHMOD ${FLUMARA_ARCHIVE_PASSWORD_FILE}
         PERMISSIONS OWNER_READ OWNER_WRITE)
    message(STATUS "The archive password moved from the cache to "
                   "${FLUMARA_ARCHIVE_PASSWORD_FILE} (owner-only)")
  endif()
endif()
if(FLUMARA_ARCHIVE_PASSWORD_FILE)
  if(NOT EXISTS ${FLUMARA_ARCHIVE_PASSWORD_FILE})
    message(FATAL_ERROR "FLUMARA_ARCHIVE_PASSWORD_FILE: no file "
                        "${FLUMARA_ARCHIVE_PASSWORD_FILE}")
  endif()
  # The first line, without its line end.
  file(READ ${FLUMARA_ARCHIVE_PASSWORD_FILE} FLUMARA_ARCHIVE_PASSWORD)
  string(REGEX REPLACE "[\r\n].*$" "" FLUMARA_ARCHIVE_PASSWORD
         "${FLUMARA_ARCHIVE_PASSWORD}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${FLUMARA_ARCHIVE_PASSWORD_FILE})
else()
  set(FLUMARA_ARCHIVE_PASSWORD "${FLUMARA_ARCHIVE_DEFAULT_PASSWORD}")
endif()
if(FLUMARA_ARCHIVE_PASSWORD STREQUAL "")
  message(FATAL_ERROR "FLUMARA_ARCHIVE_PASSWORD_FILE: the file holds no "
                      "password")
endif()
