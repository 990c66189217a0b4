// One USB number as the aggregation walks take it: the number itself, or
// ALLE (all 32 bits set) for every USB number the store holds for a field.
// A plain value.
#pragma once

#include <cstdint>

class USB {
public:
    static constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

    explicit USB(std::uint32_t nummer) : nummer(nummer) {}

    std::uint32_t getNummer() const { return nummer; }
    bool isAlle() const { return nummer == ALLE; }

private:
    std::uint32_t nummer;
};
