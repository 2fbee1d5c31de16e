// Linked into every program of a sanitized build (see the top-level
// CMakeLists.txt): how the leak check at exit tells what the system's
// libraries keep from what our own code lost.
//
// 1. Libraries loaded at run time stay loaded. SDL loads the GL library and
//    Mesa its driver, LLVM with it, and both unload them again when the
//    display closes, before the leak check runs. Unmapped, a driver's data no
//    longer holds the blocks it points at, so they read as lost, and their
//    frames name no library any more (or one loaded later at the same
//    address). With dlclose doing nothing, what a library keeps stays
//    reachable from its own data and is no leak at all: the display, GL and
//    sound libraries need no entry below.
//
// 2. How LeakSanitizer matches an entry "leak:PATTERN": it tries the pattern
//    on every frame of a lost block's recorded stack, and on each frame
//    against the path of the library or program the frame lies in, the
//    function's name and the source file's name. The pattern matches a part
//    of any of them ('*' stands for any run of characters, a leading '^' and
//    a trailing '$' tie it to the start and the end). One match anywhere
//    hides the block. An entry naming a library therefore hides every block
//    whose stack passes through it, ours as well: a block our event filter
//    allocates when SDL calls it, or a surface SDL allocates on our call,
//    has SDL's frames on its stack (smoke_run_test plants both, and the
//    check must fail them). So no entry names a library our code calls or
//    that calls ours.
//
// 3. Debian builds the system's libraries without frame pointers and ships
//    them with the names of their exported functions only. The frame that
//    calls the allocator is mostly an internal function, known by the path
//    of its library alone, and it is the one frame of the library the stack
//    recorded at each allocation (by following frame pointers) holds for
//    sure: past it the walk stops, or reads on through words of the stack
//    that are no frames. So each entry names the library whose frame called
//    the allocator, by its file name after a '/' up to the end of the path:
//    it can match the library a frame lies in, never the name of a function
//    or source file of ours. Only a stack word misread as a frame past a
//    library's frame could put the library on a stack of ours.
//
// An entry is kept only where a program of ours needs it: with the list
// empty, the suite and the data build fail on these blocks and no others.
// After a run in which an entry hid a block, the check prints the table of
// the entries used ("Suppressions used:").
extern "C" {

int dlclose(void *handle) {
  (void)handle;
  return 0;
}

const char *__lsan_default_suppressions() {
  return
      // D-Bus. Where no session bus runs (as under xvfb-run), it loses a
      // string it copied while parsing the bus address that SDL's video
      // start asks it to connect to: every program that starts SDL's video
      // meets it. Our code calls no D-Bus function and gives it no
      // callback, and SDL's own use of it (screen saver, input methods)
      // calls back none of ours.
      "leak:/libdbus-1.so.3$\n"
      // Fontconfig: font patterns Pango has it build while librsvg lays out
      // an SVG's text (the data build's svgrender, for the pictures with
      // text), lost without being freed. Only Pango calls it here, and it
      // calls back no code of ours.
      "leak:/libfontconfig.so.1$\n";
}

// The checker is not told where the blocks of thread-local storage lie that
// libraries loaded at run time allocate as they are first used. Told, it
// works out each block's bounds from the address the library is handed,
// and for some addresses it reads bounds that are none: it then crashes
// while it scans them ("Tracer caught signal 11", after "DTLS 11 at
// 0x0000000018bb-0x0018000029bd" in its thread log), failing a program that
// lost nothing. The addresses hang on how the process's memory is laid out,
// so it struck one start in the suite now and then; under the checker's
// verbose log, four starts in five. Untold, it still reports no block of
// theirs in any program of the suite.
const char *__lsan_default_options() {
  return "intercept_tls_get_addr=0";
}

} // extern "C"
