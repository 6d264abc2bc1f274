/*
 * Rounds the range inward to 2 MiB boundaries and advises only the whole pages inside it: 3 MiB
 * from address 1 MiB advises 2 to 4 MiB.
 */
#include "HugePages.h"

#include <sys/mman.h>
#include <cstdint>

void AdviseHugePages(const void* data, std::size_t bytes)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(HugePage - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}
