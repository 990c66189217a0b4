// The field ids that the sample plug-in's rules read.
#pragma once

namespace voba::plugin::est::feld {

inline constexpr char const* zusammenveranlagung = "0100201";
inline constexpr char const* arbeitslohn = "0200201";
inline constexpr char const* kindName = "0500101";
inline constexpr char const* kinderbetreuungskosten = "0500601";
inline constexpr char const* spendenEmpfaenger = "0600101";
inline constexpr char const* spendenBetrag = "0600102";

}  // namespace voba::plugin::est::feld
