// Leaks inside the system's display and GL libraries (D-Bus, Mesa, X) are
// not ours to fix; the leak checker ignores them in the display tests.
extern "C" const char *__lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libX11.so\n"
         "leak:libSDL2\n";
}
