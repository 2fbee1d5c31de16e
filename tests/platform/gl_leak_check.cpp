// The GL driver is loaded and unloaded at run time, so what it keeps until
// the process ends cannot be told apart by library name; leak checking is
// left to the suites that do not open a GL context.
extern "C" const char *__asan_default_options() {
  return "detect_leaks=0";
}
