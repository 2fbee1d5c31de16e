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
// 2. Which frames a lost block's report shows hangs on the unwinder that
//    recorded its stack when it was allocated. The default one follows frame
//    pointers, and Debian builds the system's libraries without them: the
//    walk ends at the first frame of a library, or reads on through words of
//    the stack that are no frames. So a block SDL allocates on our call is
//    reported with frames of SDL alone ("libSDL2-2.0.so.0+0x...": Debian's
//    SDL carries the names of its exported functions only) and none of ours.
//    To see ours, run the program again with the whole unwinder,
//    LSAN_OPTIONS=fast_unwind_on_malloc=0: it reads the libraries' unwind
//    tables and records the stack down to main or the thread's start. Under
//    Mesa's llvmpipe (Xvfb, LIBGL_ALWAYS_SOFTWARE) add
//    GALLIUM_DRIVER=softpipe: with llvmpipe the program hangs, since
//    libgcc's unwinder, asked for a stack while LLVM registers the unwind
//    tables of the code it compiled, waits for a lock it holds itself;
//    softpipe registers none.
//
// 3. How LeakSanitizer matches an entry "leak:PATTERN": it tries the pattern
//    on every frame of a lost block's recorded stack, and on each frame
//    against the path of the library or program the frame lies in, the
//    function's name and the source file's name. The pattern matches a part
//    of any of them ('*' stands for any run of characters, a leading '^' and
//    a trailing '$' tie it to the start and the end). One match anywhere
//    hides the block. An entry naming a library therefore hides every block
//    whose recorded stack passes through it; with the whole unwinder, every
//    block allocated under a call the library made, ours as well. So no
//    entry names a library our code calls or that calls ours: not SDL,
//    whose frames lie on the stack of a block our event filter allocates
//    when SDL calls it, and of a surface or string SDL allocates on our call
//    (smoke_run_test plants both, and the check must fail them); nor D-Bus,
//    which calls SDL, which calls the filter (4, below). An entry names its
//    library by the file name after a '/' up to the end of the path: it
//    matches the library a frame lies in, never the name of a function or
//    source file of ours.
//
// 4. What D-Bus loses is left out another way. SDL's start of its events
//    (SDL_InitSubSystem, for the events or for the video, which brings them)
//    has D-Bus connect to the session bus. Where no session bus address is
//    set (as under xvfb-run), D-Bus tries to start a bus by running
//    dbus-launch and loses a 1,032-byte buffer it read into on the way:
//    every program that starts SDL's events meets it. The default unwinder
//    records of it the allocator's frame and one of D-Bus, known by the
//    library's path alone, and past that no frame of any library, so only an
//    entry naming D-Bus could hide it. But an input method such as IBus
//    sends the typed text over D-Bus, and SDL queues it from inside D-Bus's
//    dispatch, calling our event filter there: with the whole unwinder a
//    block the filter loses in that call has D-Bus's frames on its stack,
//    and such an entry hid it. Instead, the blocks allocated on the thread
//    that starts SDL's subsystems, while they start, are left out of the
//    check (start_sdl_subsystems, sdl_subsystems.cpp), whatever the
//    unwinder. That hides what SDL and the libraries it starts then (Xlib,
//    D-Bus, an input method's connection) lose there, and a block of ours
//    only if SDL called our code during the start (an event filter or watch
//    set before it, a hint callback, a log function). SDL reads the input
//    method's messages when it pumps events, later: a block our filter loses
//    there fails the run with either unwinder (smoke_run_test plants one,
//    with a stand-in input method on a bus of its own).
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
      // Fontconfig: font patterns Pango has it build while librsvg lays out
      // an SVG's text (the data build's svgrender, for the pictures with
      // text), lost without being freed. It hides every block with a frame
      // of Fontconfig on its recorded stack. Our code calls no Fontconfig
      // function and Fontconfig calls none of ours (only Pango calls it),
      // so with either unwinder that is no block our code allocates; only a
      // stack word misread as a frame, past a library's frame, could put it
      // on a stack of ours.
      "leak:/libfontconfig.so.1$\n";
}

// The checker is not told where the blocks of thread-local storage lie that
// libraries loaded at run time allocate as they are first used. Told, the
// runtime of GCC 12 and Clang 14 (Debian 12's) works out each block's bounds,
// and for a block that starts 16 bytes past a 4 KiB boundary it takes the
// two words before it for a header of older glibc's, {size, start} (its log
// at verbosity=2: "__tls_get_addr: glibc >=2.19 suspected"). This glibc
// allocates the block with malloc and writes no header: the two words are
// the sanitizer's own header of the block, the checker scans bounds that are
// none, and its tracer crashes ("Tracer caught signal 11" after "DTLS 11 at
// 0x0000000018bb-0x0018000029bd" in its thread log: a size of 0x1800001102
// is that header of a live 24-byte block), failing a program that lost
// nothing. Where the block lies hangs on how the process's memory is laid
// out, so it struck a start now and then. Untold, the checker meets the
// blocks as blocks of its heap, and reports none in any program of the
// suite. The option can go with a runtime that no longer reads that header,
// e.g. Clang 19's, which takes the bounds from its allocator ("glibc >=2.25
// suspected"): one that still does holds the text "glibc >=2.19 suspected"
// (strings on its libasan).
const char *__lsan_default_options() {
  return "intercept_tls_get_addr=0";
}

} // extern "C"
