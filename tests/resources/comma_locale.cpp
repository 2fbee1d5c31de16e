/*
 * Builds the comma locale when the object is made and undoes it when it ends. The constructor
 * saves the C library's locale and LOCPATH, compiles the definition below with localedef into the
 * scratch folder, points LOCPATH there and switches to the new locale. The destructor restores
 * both saved values.
 */
#include "resources/comma_locale.hpp"

#include <clocale>
#include <cstdlib>

#include "platform/file_fixtures.hpp"

namespace resource_tests {
namespace {

const char *const DEFINITION = "LC_CTYPE\n"
                               "copy \"POSIX\"\n"
                               "END LC_CTYPE\n"
                               "LC_NUMERIC\n"
                               "decimal_point \"<U002C>\"\n"
                               "thousands_sep \"<U002E>\"\n"
                               "grouping 3;3\n"
                               "END LC_NUMERIC\n";

} // namespace

// The locale name is copied into a string at once, since a later setlocale call may overwrite the
// buffer it points to.
COMMA_LOCALE::COMMA_LOCALE() : c_before(std::setlocale(LC_ALL, nullptr)) {
  if (const char *locpath = std::getenv("LOCPATH")) {
    had_locpath = true;
    locpath_before = locpath;
  }
  file_fixtures::write_file(folder.file("comma.def"), DEFINITION);
  // The categories left undefined draw warnings and a non-zero status; the
  // locale is written all the same.
  tool_tests::run_program("/usr/bin/localedef",
                          {"-c", "-i", folder.file("comma.def"), "-f",
                           "ANSI_X3.4-1968", folder.file("comma")});
  ::setenv("LOCPATH", folder.path().c_str(), 1);
  // A null answer leaves switched false and the old locale in place, for example when localedef
  // made nothing.
  switched = std::setlocale(LC_ALL, "comma") != nullptr;
}

COMMA_LOCALE::~COMMA_LOCALE() {
  std::setlocale(LC_ALL, c_before.c_str());
  if (had_locpath)
    ::setenv("LOCPATH", locpath_before.c_str(), 1);
  else
    ::unsetenv("LOCPATH");
}

} // namespace resource_tests
