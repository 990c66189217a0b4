#include "vobautil/UUID.h"

#include <uuid/uuid.h>

namespace voba::common {

UUID::UUID() = default;
UUID::UUID(UUID const& other) = default;
UUID& UUID::operator=(UUID const& other) = default;
UUID::~UUID() = default;

UUID UUID::create(int version) {
    UUID result;
    if (version == 1) {
        uuid_t value;
        uuid_generate_time(value);
        for (std::size_t i = 0; i < result.bytes.size(); ++i) result.bytes[i] = value[i];
    }
    return result;
}

bool UUID::isNil() const {
    for (auto const byte : bytes) {
        if (byte != 0) return false;
    }
    return true;
}

voba::VobaString UUID::getStringValue() const {
    uuid_t value;
    for (std::size_t i = 0; i < bytes.size(); ++i) value[i] = bytes[i];
    char text[37];
    uuid_unparse_lower(value, text);
    return voba::VobaString(text);
}

}  // namespace voba::common
