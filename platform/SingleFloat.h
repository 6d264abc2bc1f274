#pragma once
// Narrowing a parsed number to the 32-bit float a game field holds.

// Rounds to the nearest float, ties to even, as the hardware conversion does: every
// magnitude below 2^128 - 2^103 (halfway between the largest float and 2^128) gives at
// most the largest float, only from there on an infinity of the number's sign. Spelled
// out rather than left to a cast, which the language leaves undefined beyond the range.
float ToSingle(double Value);
