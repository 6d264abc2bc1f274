#pragma once
// A hash of 32-bit keys read from data files, keyed by random words of its own: simple
// tabulation, one 64-bit word per value of each of the key's four bytes, the four words
// xor-ed. Linear probing over tabulation hashing takes a constant number of probes in
// expectation for every set of keys (Patrascu and Thorup), and without the words, which
// come from a secret seed, no file can be made whose keys share a probe run, as files
// could under a fixed multiplicative hash.

#include <array>
#include <cstdint>

__extension__ typedef unsigned __int128 UInt128;  // one multiply gives the high half

class IdHash {
public:
    // Words expanded from 64 bits of the system's random source: a new key for every table.
    IdHash();
    // Words expanded from `seed`, the same for the same seed: a known key, for building
    // inputs that collide under it.
    explicit IdHash(std::uint64_t seed);

    std::uint64_t operator()(std::uint32_t key) const
    {
        return words_[0][key & 0xFF] ^ words_[1][(key >> 8) & 0xFF] ^ words_[2][(key >> 16) & 0xFF] ^
               words_[3][key >> 24];
    }

    // Where `key` starts its probe run in a table of `tableSize` slots: the high bits of its
    // hash scaled to the table, so that any table size works, powers of two or not.
    std::uint64_t Home(std::uint32_t key, std::uint64_t tableSize) const
    {
        return static_cast<std::uint64_t>((static_cast<UInt128>((*this)(key)) * tableSize) >> 64);
    }

private:
    std::array<std::array<std::uint64_t, 256>, 4> words_;
};
