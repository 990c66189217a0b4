// The library's exceptions. They are raised only where a text cannot be
// parsed as an assessment period (InvalidFormatException, code -4) and where
// a second, different object is registered under a taken key (code 17).
// `std::exception` is a private base, so a handler for it catches neither.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>
#include <exception>

namespace voba::exception {

class VobaException : std::exception {
public:
    VobaException(std::int32_t fehlerNummer, std::int16_t fehlerCode, voba::VobaString const& meldung);
    VobaException(VobaException const&) = default;
    ~VobaException() override;

    char const* what() const noexcept override;

    std::int32_t getFehlerNummer() const { return fehlerNummer; }
    std::int16_t getFehlerCode() const { return fehlerCode; }
    voba::VobaString const& getMeldung() const { return meldung; }

private:
    std::int32_t fehlerNummer;
    std::int16_t fehlerCode;
    voba::VobaString meldung;
};

class InvalidFormatException : public VobaException {
public:
    static constexpr std::int16_t code = -4;

    explicit InvalidFormatException(voba::VobaString const& meldung);
    InvalidFormatException(InvalidFormatException const&) = default;
    ~InvalidFormatException() override;
};

}  // namespace voba::exception
