// Allocator settings and figures for glibc; resident figures from /proc.
#include "engine/backends/ProcessMemory.h"

#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ on glibc
#include <cstring>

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

void ProcessMemory::ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

ProcessMemory::Heap ProcessMemory::HeapFigures() {
    Heap heap;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 info = mallinfo2();
    heap.arena = info.arena;
    heap.inUse = info.uordblks;
    heap.free = info.fordblks;
    heap.mapped = info.hblkhd;
    heap.mappedBlocks = info.hblks;
    // malloc_info lists one <heap> element per arena.
    char* text = nullptr;
    std::size_t size = 0;
    if (FILE* out = open_memstream(&text, &size)) {
        malloc_info(0, out);
        std::fclose(out);
        for (const char* p = text; p && (p = std::strstr(p, "<heap nr=")); ++p) ++heap.arenas;
        std::free(text);
    }
#endif
    return heap;
}

ProcessMemory::Resident ProcessMemory::ResidentFigures() {
    Resident resident;
#if defined(__linux__)
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return resident;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kb = 0;
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) resident.totalKb = kb;
        if (std::sscanf(line, "RssAnon: %ld", &kb) == 1) resident.anonKb = kb;
        if (std::sscanf(line, "RssFile: %ld", &kb) == 1) resident.fileKb = kb;
        if (std::sscanf(line, "RssShmem: %ld", &kb) == 1) resident.shmemKb = kb;
    }
    std::fclose(status);
#endif
    return resident;
}

}  // namespace engine
