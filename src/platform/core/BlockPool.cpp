#include "platform/core/BlockPool.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KESTRUNE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KESTRUNE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KESTRUNE_POISON(p, n) ((void)(p), (void)(n))
#define KESTRUNE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace kestrune::plat {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KB

struct FreeBlock {
    FreeBlock* next;
};

// Set once the thread's lists are gone: blocks freed later (by objects outliving them at exit)
// go straight back to the heap.
thread_local bool tGone = false;

// The free blocks of one thread, by size class; a free block holds the link to the next.
struct FreeLists {
    FreeBlock* heads[kClasses] = {};
    ~FreeLists() {
        tGone = true;
        for (std::size_t c = 0; c < kClasses; ++c)
            while (FreeBlock* b = heads[c]) {
                KESTRUNE_UNPOISON(b, (c + 1) * kStep);
                heads[c] = b->next;
                ::operator delete(b);
            }
    }
};

thread_local FreeLists tFree;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || tGone) return ::operator new(size);
    if (FreeBlock* b = tFree.heads[c]) {
        KESTRUNE_UNPOISON(b, (c + 1) * kStep);
        tFree.heads[c] = b->next;
        return b;
    }
    return ::operator new((c + 1) * kStep);
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || tGone) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = tFree.heads[c];
    tFree.heads[c] = b;
    KESTRUNE_POISON(b, (c + 1) * kStep);
}

}  // namespace kestrune::plat
