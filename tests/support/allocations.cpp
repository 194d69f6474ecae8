#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocationCount = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own operators, which check that every delete matches its new, and reports to this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++allocationCount;
}

#else

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif

std::int64_t Quorvath::AllocationCount()
{
    return allocationCount;
}
