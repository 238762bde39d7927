// How the process's allocator hands memory back. glibc's allocator raises its threshold for
// serving large blocks from their own mappings each time such a block is freed, so after the
// first few picture-sized buffers (an atlas page, a scaled full-screen blit in SDL's software
// renderer) every later one comes from the shared heap, whose freed middle is never returned:
// the resident set keeps every transient buffer's high-water mark. Fixing the threshold keeps
// large blocks in their own mappings, returned to the system when freed.
#pragma once

namespace engine {

class ProcessMemory {
public:
    // Call once at start, before the first large allocation. A no-op off glibc.
    static void ReturnLargeBlocks();
};

}  // namespace engine
