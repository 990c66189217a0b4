// A universally unique identifier: sixteen bytes that tell one object apart
// from every other, such as a tax case from the other cases of the process.
// A value type; copies are independent values.
#pragma once

#include "voba/common/VobaString.h"

#include <array>
#include <cstdint>

namespace voba::common {

class UUID {
public:
    // The nil UUID: sixteen zero bytes.
    UUID();
    UUID(UUID const& other);
    UUID& operator=(UUID const& other);
    virtual ~UUID();

    // A new UUID. Version 1 is made from the clock and the machine's node id
    // (RFC 4122 time-based), so that no two calls in the process give the same
    // value; any other version gives the nil UUID.
    static UUID create(int version);

    bool isNil() const;

    // A strict order over the sixteen bytes, first byte first.
    bool operator<(UUID const& other) const { return bytes < other.bytes; }
    bool operator==(UUID const& other) const { return bytes == other.bytes; }

    // The canonical text form: 36 lower-case characters, hexadecimal groups of
    // 8, 4, 4, 4 and 12 digits joined by '-'.
    voba::VobaString getStringValue() const;

private:
    std::array<std::uint8_t, 16> bytes {};
};

}  // namespace voba::common
