// Puts the process in a locale that writes numbers with a decimal comma and
// groups thousands with a dot, for tests that numbers in data files read the
// same whatever the user's locale is.
//
// No system locale needs to be installed: the locale is compiled with
// localedef into a scratch folder and found through LOCPATH. Only the C
// library's locale changes (streams take a facet of their own in tests);
// it and LOCPATH are put back when the object ends.
#pragma once

#include <string>

#include "tools/scratch_folder.hpp"

namespace resource_tests {

class COMMA_LOCALE {
public:
  COMMA_LOCALE();
  ~COMMA_LOCALE();
  COMMA_LOCALE(const COMMA_LOCALE &) = delete;
  COMMA_LOCALE &operator=(const COMMA_LOCALE &) = delete;

  // False when the locale could not be made (no localedef or its sources).
  bool active() const { return switched; }

private:
  tool_tests::scratch_folder folder;
  std::string c_before;
  bool had_locpath = false;
  std::string locpath_before;
  bool switched = false;
};

} // namespace resource_tests
