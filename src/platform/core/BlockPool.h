#pragma once
// Recycles the small blocks that come and go on every play (routine frames, their states), so
// a match in its steady state takes nothing from the heap. Blocks are kept per size class (64
// bytes apart, up to 4 KB; larger ones go to the heap) and per thread, and are returned to the
// heap when the thread ends. Under the address sanitizer a recycled block is poisoned until it
// is handed out again, so a use after free is still reported.
#include <cstddef>
#include <new>

namespace kestrune::plat {

class BlockPool {
public:
    static void* Allocate(std::size_t size);
    // `size` as given to Allocate.
    static void Free(void* block, std::size_t size) noexcept;
};

// For std::allocate_shared and containers.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

}  // namespace kestrune::plat
