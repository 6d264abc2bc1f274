#pragma once
// The editor support unit: process-wide settings of the element editor.

#include <cstdint>

// The active user-interface language, 1-based in the language list; 2 is English.
extern std::int32_t LangIndex;
