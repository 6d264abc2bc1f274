#pragma once
// Large tables that are filled once and then read at scattered places miss the
// processor's address cache on nearly every look-up when they sit on small pages.

#include <cstddef>

// Asks the kernel to back the whole 2 MiB pages inside [data, data + bytes) with huge
// pages; a hint, to be given before the memory is first touched. Does nothing on failure.
void AdviseHugePages(const void* data, std::size_t bytes);
