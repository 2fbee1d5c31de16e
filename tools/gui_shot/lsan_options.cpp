// The display libraries keep a few blocks to the end whose stacks the leak
// checker cannot follow into them (no frame pointers there), so no
// suppression by library name matches, and a full unwind over Mesa takes
// minutes. The tool draws one picture and ends; the widget library's own
// leaks are checked by its test suites, the gallery's display test included.
extern "C" const char *__lsan_default_options() {
  return "detect_leaks=0";
}
