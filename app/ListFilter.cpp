/*
 * Decides whether a list's items are written by searching the fixed table of accepted lists, with
 * list 39 accepted besides it.
 */
#include "ListFilter.h"

#include <algorithm>

const std::array<std::int32_t, 93> AllowedLists = {
    4,   7,   10,  11,  13,  14,  15,  16,  17,  18,  22,  23,  43,  44,  49,  54,  55,  56,  59,
    61,  62,  66,  67,  68,  69,  73,  74,  75,  76,  77,  78,  81,  84,  85,  86,  87,  88,  89,
    90,  91,  94,  95,  97,  98,  100, 106, 107, 109, 110, 115, 116, 117, 121, 124, 126, 127, 128,
    130, 131, 134, 136, 137, 142, 144, 148, 149, 153, 154, 156, 160, 161, 162, 166, 167, 171, 178,
    179, 184, 185, 192, 195, 200, 201, 202, 203, 204, 209, 210, 212, 213, 221, 223, 226,
};

bool IsListAllowed(std::int32_t List)
{
    // List 95 is also in the table, so testing it here only skips the search; list 39 is accepted
    // only here.
    if (List == 95 || List == 39)
        return true;
    return std::find(AllowedLists.begin(), AllowedLists.end(), List) != AllowedLists.end();
}
