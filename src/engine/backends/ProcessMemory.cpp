// Allocator settings for glibc.
#include "engine/backends/ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ProcessMemory::ReturnLargeBlocks() {
#if defined(__GLIBC__)
    // Blocks of 128 kB and more get their own mapping (a 256-pixel square picture and up);
    // the heap's free top is returned past 1 MB.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}

}  // namespace engine
