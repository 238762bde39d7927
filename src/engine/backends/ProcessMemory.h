// How the process's allocator hands memory back. glibc's allocator raises its threshold for
// serving large blocks from their own mappings each time such a block is freed, so after the
// first few picture-sized buffers (an atlas page, a scaled full-screen blit in SDL's software
// renderer) every later one comes from the shared heap, whose freed middle is never returned:
// the resident set keeps every transient buffer's high-water mark. Fixing the threshold keeps
// large blocks in their own mappings, returned to the system when freed.
#pragma once

#include <cstddef>

namespace engine {

class ProcessMemory {
public:
    // Call once at start, before the first large allocation. A no-op off glibc.
    static void ReturnLargeBlocks();
    // Hands the whole free pages inside the heaps back to the system; they stay mapped and
    // come back zeroed when used again. The heap only grows at its top, so after a busy screen
    // its freed middle would stay resident: call it where much was just freed (a scene left).
    // A no-op off glibc.
    static void ReturnFreePages();

    // The allocator's own account (glibc; zeros elsewhere), for developer diagnostics.
    struct Heap {
        std::size_t arena = 0;   // bytes the heaps hold from the system (all arenas)
        std::size_t inUse = 0;   // of which handed out
        std::size_t free = 0;    // of which free (kept, maybe resident)
        std::size_t mapped = 0;  // bytes in blocks with their own mapping
        std::size_t mappedBlocks = 0;
        std::size_t arenas = 0;  // the main heap and one per thread that allocated
    };
    static Heap HeapFigures();

    // The resident set and its parts as the system counts them (Linux; zeros elsewhere).
    struct Resident {
        long totalKb = 0;
        long anonKb = 0;   // private memory: heaps, mappings, thread stacks
        long fileKb = 0;   // mapped files: code, fonts read by mapping
        long shmemKb = 0;  // shared memory: a window's framebuffer shared with the X server
    };
    static Resident ResidentFigures();
};

}  // namespace engine
