// Linked into every program of a sanitized build (see the top-level
// CMakeLists.txt): how the leak check at exit tells what the system's
// libraries keep from what our own code lost.
//
// 1. Libraries loaded at run time stay loaded. SDL loads the GL library and
//    Mesa its driver, LLVM with it, and both unload them again when the
//    display closes, before the leak check runs. Unmapped, a driver's data no
//    longer holds the blocks it points at, so they read as lost, and the
//    frames that allocated them name no library any more: no suppression
//    can match them, and a library loaded later at the same address may
//    lend its name to a frame. With dlclose doing nothing, what a library
//    keeps stays reachable from it, and every frame of every report still
//    names the library it lies in.
//
// 2. What the system's libraries themselves let go is matched by library
//    name, once for every program: the list below. A block is the system's
//    when the frame that called the allocator lies in one of them; that
//    frame every unwinder records, however far it walks beyond it, so the
//    verdict never hangs on how deep a stack reaches. Of our own code only
//    two small callbacks (an X error count, an event filter) run under these
//    libraries, and they allocate nothing: no stack of our own allocations
//    passes through them, so our leaks still fail the program.
extern "C" {

int dlclose(void *handle) {
  (void)handle;
  return 0;
}

const char *__lsan_default_suppressions() {
  // Each entry: the library, and whose blocks it is. The suite and the data
  // build meet the first two on every run; the rest are the window's, GL's and
  // sound's libraries and the SVG renderer's, which keep what they hold
  // reachable while they stay loaded here but go through other code of theirs
  // on a machine with a real display, graphics driver or sound server.
  return
      // D-Bus: a block of the session bus connection that SDL's video start
      // opens (for the screen saver and input methods) and never closes.
      "leak:libdbus-1.so\n"
      // Fontconfig: the font cache it builds for the SVG renderer's text in
      // the data build, kept for the process.
      "leak:libfontconfig.so\n"
      // Xlib: the locale and resource databases of a display.
      "leak:libX11.so\n"
      // SDL: its video and audio drivers' own tables.
      "leak:libSDL2\n"
      // Mesa: the GLX vendor library, the software driver (swrast_dri, or
      // libgallium in later releases) and the LLVM it compiles shaders with.
      "leak:libGLX_mesa.so\n"
      "leak:swrast_dri.so\n"
      "leak:libgallium\n"
      "leak:libLLVM\n"
      // OpenAL Soft: its configuration and its backends' device lists.
      "leak:libopenal.so\n"
      // The SVG renderer of the data build (librsvg, Pango, HarfBuzz, GLib):
      // their type, shaping and font caches.
      "leak:librsvg-2.so\n"
      "leak:libpango\n"
      "leak:libharfbuzz.so\n"
      "leak:libglib-2.0.so\n"
      "leak:libgobject-2.0.so\n";
}

// The list is the project's own and holds no surprise: no table of it after
// every run.
const char *__lsan_default_options() {
  return "print_suppressions=0";
}

} // extern "C"
