#include "voba/data/KennzahlMetaInformation.h"

#include "vobautil/LogSpur.h"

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

template <class T>
void KennzahlMetaInformation::setzeMitSpur(char const* methode, T& feld, T const& wert) {
    LogSpur const spur(logger, methode);
    feld = wert;
}

void KennzahlMetaInformation::setVordruckName(voba::VobaString const& name) {
    setzeMitSpur("KennzahlMetaInformation::setVordruckName", VordruckName, name);
}

void KennzahlMetaInformation::setZeilenindex(std::uint32_t const& index) {
    setzeMitSpur("KennzahlMetaInformation::setZeilenindex", Zeilenindex, index);
}

void KennzahlMetaInformation::setMaxMZI(std::uint32_t const& maxMZI) {
    setzeMitSpur("KennzahlMetaInformation::setMZI", MaxMZI, maxMZI);
}

void KennzahlMetaInformation::setEingefKZ(voba_eingef_kennzahl_t const& eingefKZ) {
    setzeMitSpur("KennzahlMetaInformation::setEingefKZ", EingefKZ, eingefKZ);
}

void KennzahlMetaInformation::setMaxLaenge(std::int32_t const& maxLaenge) {
    setzeMitSpur("KennzahlMetaInformation::setMaxLaenge", MaxLaenge, maxLaenge);
}

void KennzahlMetaInformation::setSonderDruck(voba::VobaString const& sonderDruck) {
    setzeMitSpur("KennzahlMetaInformation::setSonderDruck", SonderDruck, sonderDruck);
}

void KennzahlMetaInformation::setHatFuehrende0(bool hatFuehrende0) {
    setzeMitSpur("KennzahlMetaInformation::setHatFuehrende0", HatFuehrende0, hatFuehrende0);
}

void KennzahlMetaInformation::setFormat(FeldFormat const& format) {
    setzeMitSpur("KennzahlMetaInformation::setFormat", Format, format);
}

void KennzahlMetaInformation::setKennzahl(voba::VobaString const& kennzahl) {
    LogSpur const spur(logger, "KennzahlMetaInformation::setKennzahl");
    HatKennzahl = !kennzahl.empty();
    Kennzahl = kennzahl;
}

void KennzahlMetaInformation::setUntersachbereich(voba::VobaString const& untersachbereich) {
    setzeMitSpur("KennzahlMetaInformation::setUntersachbereich", Untersachbereich, untersachbereich);
}

void KennzahlMetaInformation::setSachbereich(voba::VobaString const& sachbereich) {
    setzeMitSpur("KennzahlMetaInformation::setSachbereich", Sachbereich, sachbereich);
}

void KennzahlMetaInformation::setLfdNrVordruck(std::uint32_t const& lfdNrVordruck) {
    setzeMitSpur("KennzahlMetaInformation::setLfdNrVordruck", LfdNrVordruck, lfdNrVordruck);
}

void KennzahlMetaInformation::setFeldName(voba::VobaString const& feldName) {
    setzeMitSpur("KennzahlMetaInformation::setFeldName", FeldName, feldName);
}

}  // namespace voba::data
