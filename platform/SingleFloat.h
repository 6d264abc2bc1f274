#pragma once
// Narrowing a parsed number to the 32-bit float a game field holds.

// A number beyond the float range becomes an infinity of its sign, as the hardware
// conversion gives, without relying on a cast that the language leaves undefined there.
float ToSingle(double Value);
