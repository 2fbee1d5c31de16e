// The audio thread: every 10 ms it takes the audio lock and updates every live
// sound of xcSOUND_DEVICE (nothing while that is null), until it is stopped.
//
// The engine starts it when its loop starts and stops it when the loop ends.
// Whatever the engine does, the first start also arranges for the thread to
// be stopped and joined at exit, before static teardown destroys what it
// uses.
#pragma once

namespace VEX {

// Starts the audio thread (at a raised priority where the system allows);
// nothing when it already runs. When no thread can be made the sounds are
// not updated, and sound_thread_running says so.
void start_sound_thread();
// Asks the audio thread to finish and waits for it; nothing when none runs.
// Call it from the thread that started it, never from the audio thread.
void stop_sound_thread();
bool sound_thread_running();

} // namespace VEX
