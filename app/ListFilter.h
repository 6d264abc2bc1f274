#pragma once
// Which lists of elements.data go into items_ext.txt.

#include <array>
#include <cstdint>

// The accepted lists besides list 39.
extern const std::array<std::int32_t, 93> AllowedLists;

// True when items of the list (1-based) are written.
bool IsListAllowed(std::int32_t List);
