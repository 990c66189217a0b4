#include "voba/data/KennzahlMetaInformation.h"

#include "vobautil/Logger.h"

namespace voba::data {

namespace {

constexpr char const* kategorie = "voba.data.common.KennzahlMetaInformation";

}  // namespace

KennzahlMetaInformation::KennzahlMetaInformation()
    : unterfallart(Unterfallart::NICHT_GESETZT), logger(Logger::getInstance(kategorie)) {}

KennzahlMetaInformation::KennzahlMetaInformation(Unterfallart const& unterfallart,
                                                 Veranlagungszeitraum const& veranlagungszeitraum,
                                                 voba::VobaString const& feldName, std::uint32_t const& lfdNrVordruck,
                                                 std::uint32_t const& zeilenindex, FeldFormat const& format,
                                                 std::uint32_t const& maxMZI, voba::VobaString const& vordruckName,
                                                 std::uint32_t const& maxLaenge)
    : unterfallart(unterfallart),
      veranlagungszeitraum(veranlagungszeitraum),
      FeldName(feldName),
      LfdNrVordruck(lfdNrVordruck),
      MaxLaenge(static_cast<std::int32_t>(maxLaenge)),
      MaxMZI(maxMZI),
      Zeilenindex(zeilenindex),
      VordruckName(vordruckName),
      Format(format),
      logger(Logger::getInstance(kategorie)) {}

KennzahlMetaInformation::~KennzahlMetaInformation() = default;

}  // namespace voba::data
