#include "voba/common/VobaException.h"

namespace voba::exception {

VobaException::VobaException(std::int32_t fehlerNummer, std::int16_t fehlerCode, voba::VobaString const& meldung)
    : fehlerNummer(fehlerNummer), fehlerCode(fehlerCode), meldung(meldung) {}

VobaException::~VobaException() = default;

char const* VobaException::what() const noexcept { return meldung.c_str(); }

InvalidFormatException::InvalidFormatException(voba::VobaString const& meldung) : VobaException(0, code, meldung) {}

InvalidFormatException::~InvalidFormatException() = default;

}  // namespace voba::exception
