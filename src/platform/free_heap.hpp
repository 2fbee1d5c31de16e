// Gives the C library's free heap back to the system.
//
// glibc keeps what the program frees for later allocations: after the
// start-up load (pictures decoded and uploaded, descriptions parsed and
// dropped) some megabytes stay resident although nothing uses them, and the
// top of the heap is only trimmed past a threshold that rises with every
// large block freed. A no-op on other C libraries.
#pragma once

namespace VEX {

// Hands every free page of the heap back to the system; for the moments
// after much was freed at once, not for every frame (it walks the heap).
void return_free_heap();

} // namespace VEX
