#include "voba/data/KennzahlMetaInformation.h"

#include "vobautil/Logger.h"

namespace voba::data {

namespace {

constexpr char const* kategorie = "voba.data.common.KennzahlMetaInformation";
constexpr char const* unterfallartNichtGesetzt = "notset";

}  // namespace

KennzahlMetaInformation::KennzahlMetaInformation()
    : unterfallart(unterfallartNichtGesetzt), logger(Logger::getInstance(kategorie)) {}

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

void KennzahlMetaInformation::beginne(char const* methode) const {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod(methode);
}

void KennzahlMetaInformation::beende(char const* methode) const {
    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod(methode);
}

void KennzahlMetaInformation::setVeranlagungszeitraum(Veranlagungszeitraum const& zeitraum) {
    veranlagungszeitraum = zeitraum;
}

void KennzahlMetaInformation::setVordruckName(voba::VobaString const& name) {
    constexpr char const* methode = "KennzahlMetaInformation::setVordruckName";
    beginne(methode);
    VordruckName = name;
    beende(methode);
}

void KennzahlMetaInformation::setZeilenindex(std::uint32_t const& index) {
    constexpr char const* methode = "KennzahlMetaInformation::setZeilenindex";
    beginne(methode);
    Zeilenindex = index;
    beende(methode);
}

void KennzahlMetaInformation::setMaxMZI(std::uint32_t const& maxMZI) {
    constexpr char const* methode = "KennzahlMetaInformation::setMZI";
    beginne(methode);
    MaxMZI = maxMZI;
    beende(methode);
}

void KennzahlMetaInformation::setEingefKZ(voba_eingef_kennzahl_t const& eingefKZ) {
    constexpr char const* methode = "KennzahlMetaInformation::setEingefKZ";
    beginne(methode);
    EingefKZ = eingefKZ;
    beende(methode);
}

void KennzahlMetaInformation::setMaxLaenge(std::int32_t const& maxLaenge) {
    constexpr char const* methode = "KennzahlMetaInformation::setMaxLaenge";
    beginne(methode);
    MaxLaenge = maxLaenge;
    beende(methode);
}

void KennzahlMetaInformation::setSonderDruck(voba::VobaString const& sonderDruck) {
    constexpr char const* methode = "KennzahlMetaInformation::setSonderDruck";
    beginne(methode);
    SonderDruck = sonderDruck;
    beende(methode);
}

void KennzahlMetaInformation::setHatFuehrende0(bool hatFuehrende0) {
    constexpr char const* methode = "KennzahlMetaInformation::setHatFuehrende0";
    beginne(methode);
    HatFuehrende0 = hatFuehrende0;
    beende(methode);
}

void KennzahlMetaInformation::setFormat(FeldFormat const& format) {
    constexpr char const* methode = "KennzahlMetaInformation::setFormat";
    beginne(methode);
    Format = format;
    beende(methode);
}

void KennzahlMetaInformation::setKennzahl(voba::VobaString const& kennzahl) {
    constexpr char const* methode = "KennzahlMetaInformation::setKennzahl";
    beginne(methode);
    HatKennzahl = !kennzahl.empty();
    Kennzahl = kennzahl;
    beende(methode);
}

void KennzahlMetaInformation::setUntersachbereich(voba::VobaString const& untersachbereich) {
    constexpr char const* methode = "KennzahlMetaInformation::setUntersachbereich";
    beginne(methode);
    Untersachbereich = untersachbereich;
    beende(methode);
}

void KennzahlMetaInformation::setSachbereich(voba::VobaString const& sachbereich) {
    constexpr char const* methode = "KennzahlMetaInformation::setSachbereich";
    beginne(methode);
    Sachbereich = sachbereich;
    beende(methode);
}

void KennzahlMetaInformation::setLfdNrVordruck(std::uint32_t const& lfdNrVordruck) {
    constexpr char const* methode = "KennzahlMetaInformation::setLfdNrVordruck";
    beginne(methode);
    LfdNrVordruck = lfdNrVordruck;
    beende(methode);
}

void KennzahlMetaInformation::setFeldName(voba::VobaString const& feldName) {
    constexpr char const* methode = "KennzahlMetaInformation::setFeldName";
    beginne(methode);
    FeldName = feldName;
    beende(methode);
}

}  // namespace voba::data
