#include "platform/free_heap.hpp"

// Any C library header says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace VEX {

void return_free_heap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

} // namespace VEX
