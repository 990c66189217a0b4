// The metadata of one field of a form for one kind of case and assessment
// period. The library never fills one itself: a caller makes an empty record,
// hands it with a field key to the field information service, and the
// plug-in behind that service fills it through the setters. The formal check
// reads the maximum length, the EingefKZ marker, the highest row index, the
// leading-zero flag and the format letter. The record owns all its members
// except the logger, which belongs to the utility library (and may be null).
// The setters trace their begin and end at debug level; nothing else logs.
#pragma once

#include "voba/common/FeldFormat.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "vobautil/LogSpur.h"

#include <cstdint>

namespace voba::data {

// A marker of a field; the formal check reports every value of a field whose
// record carries 1.
enum voba_eingef_kennzahl_t : std::int32_t {};

class KennzahlMetaInformation {
public:
    // The kind of case "notset", the default period and format, empty texts,
    // all numbers 0 and both flags false.
    KennzahlMetaInformation();
    KennzahlMetaInformation(Unterfallart const& unterfallart, Veranlagungszeitraum const& veranlagungszeitraum,
                            voba::VobaString const& feldName, std::uint32_t const& lfdNrVordruck,
                            std::uint32_t const& zeilenindex, FeldFormat const& format, std::uint32_t const& maxMZI,
                            voba::VobaString const& vordruckName, std::uint32_t const& maxLaenge);
    KennzahlMetaInformation(KennzahlMetaInformation const&) = default;
    // Copies every member. The formal check assigns a record per field value,
    // so a text equal to the one held is not copied again and an empty one
    // only empties it.
    KennzahlMetaInformation& operator=(KennzahlMetaInformation const& other) {
        unterfallart = other.unterfallart;
        veranlagungszeitraum = other.veranlagungszeitraum;
        voba::uebernimmText(FeldName, other.FeldName);
        LfdNrVordruck = other.LfdNrVordruck;
        MaxLaenge = other.MaxLaenge;
        voba::uebernimmText(SonderDruck, other.SonderDruck);
        MaxMZI = other.MaxMZI;
        EingefKZ = other.EingefKZ;
        voba::uebernimmText(Sachbereich, other.Sachbereich);
        voba::uebernimmText(Untersachbereich, other.Untersachbereich);
        voba::uebernimmText(Kennzahl, other.Kennzahl);
        Zeilenindex = other.Zeilenindex;
        voba::uebernimmText(VordruckName, other.VordruckName);
        HatFuehrende0 = other.HatFuehrende0;
        HatKennzahl = other.HatKennzahl;
        Format = other.Format;
        logger = other.logger;
        return *this;
    }
    virtual ~KennzahlMetaInformation();

    // The setters are inline, as a plug-in fills a record per field value;
    // their trace tests the level first. Not traced:
    void setVeranlagungszeitraum(Veranlagungszeitraum const& zeitraum) { veranlagungszeitraum = zeitraum; }
    void setVordruckName(voba::VobaString const& name) {
        setzeMitSpur("KennzahlMetaInformation::setVordruckName", VordruckName, name);
    }
    void setZeilenindex(std::uint32_t const& index) {
        setzeMitSpur("KennzahlMetaInformation::setZeilenindex", Zeilenindex, index);
    }
    void setMaxMZI(std::uint32_t const& maxMZI) { setzeMitSpur("KennzahlMetaInformation::setMZI", MaxMZI, maxMZI); }
    void setEingefKZ(voba_eingef_kennzahl_t const& eingefKZ) {
        setzeMitSpur("KennzahlMetaInformation::setEingefKZ", EingefKZ, eingefKZ);
    }
    // 0 is stored as 0; the formal check reads it as no limit of its own.
    void setMaxLaenge(std::int32_t const& maxLaenge) {
        setzeMitSpur("KennzahlMetaInformation::setMaxLaenge", MaxLaenge, maxLaenge);
    }
    void setSonderDruck(voba::VobaString const& sonderDruck) {
        setzeMitSpur("KennzahlMetaInformation::setSonderDruck", SonderDruck, sonderDruck);
    }
    void setHatFuehrende0(bool hatFuehrende0) {
        setzeMitSpur("KennzahlMetaInformation::setHatFuehrende0", HatFuehrende0, hatFuehrende0);
    }
    void setFormat(FeldFormat const& format) { setzeMitSpur("KennzahlMetaInformation::setFormat", Format, format); }
    // Also sets hatKennzahl: whether the text is not empty.
    void setKennzahl(voba::VobaString const& kennzahl) {
        LogSpur const spur(logger, "KennzahlMetaInformation::setKennzahl");
        HatKennzahl = !kennzahl.empty();
        Kennzahl = kennzahl;
    }
    void setUntersachbereich(voba::VobaString const& untersachbereich) {
        setzeMitSpur("KennzahlMetaInformation::setUntersachbereich", Untersachbereich, untersachbereich);
    }
    void setSachbereich(voba::VobaString const& sachbereich) {
        setzeMitSpur("KennzahlMetaInformation::setSachbereich", Sachbereich, sachbereich);
    }
    void setLfdNrVordruck(std::uint32_t const& lfdNrVordruck) {
        setzeMitSpur("KennzahlMetaInformation::setLfdNrVordruck", LfdNrVordruck, lfdNrVordruck);
    }
    void setFeldName(voba::VobaString const& feldName) {
        setzeMitSpur("KennzahlMetaInformation::setFeldName", FeldName, feldName);
    }

    Unterfallart const& getUnterfallart() const { return unterfallart; }
    Veranlagungszeitraum const& getVeranlagungszeitraum() const { return veranlagungszeitraum; }
    voba::VobaString const& getFeldName() const { return FeldName; }
    std::uint32_t getLfdNrVordruck() const { return LfdNrVordruck; }
    std::int32_t getMaxLaenge() const { return MaxLaenge; }
    voba::VobaString const& getSonderDruck() const { return SonderDruck; }
    std::uint32_t getMaxMZI() const { return MaxMZI; }
    voba_eingef_kennzahl_t getEingefKZ() const { return EingefKZ; }
    voba::VobaString const& getSachbereich() const { return Sachbereich; }
    voba::VobaString const& getUntersachbereich() const { return Untersachbereich; }
    voba::VobaString const& getKennzahl() const { return Kennzahl; }
    std::uint32_t getZeilenindex() const { return Zeilenindex; }
    voba::VobaString const& getVordruckName() const { return VordruckName; }
    bool getHatFuehrende0() const { return HatFuehrende0; }
    bool hatKennzahl() const { return HatKennzahl; }
    FeldFormat const& getFormat() const { return Format; }

private:
    // Sets a field between the begin and end traces of the setter `methode`.
    template <class T>
    void setzeMitSpur(char const* methode, T& feld, T const& wert) {
        LogSpur const spur(logger, methode);
        feld = wert;
    }

    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
    voba::VobaString FeldName;
    std::uint32_t LfdNrVordruck = 0;
    std::int32_t MaxLaenge = 0;
    voba::VobaString SonderDruck;
    std::uint32_t MaxMZI = 0;
    voba_eingef_kennzahl_t EingefKZ {};
    voba::VobaString Sachbereich;
    voba::VobaString Untersachbereich;
    voba::VobaString Kennzahl;
    std::uint32_t Zeilenindex = 0;
    voba::VobaString VordruckName;
    bool HatFuehrende0 = false;
    bool HatKennzahl = false;
    FeldFormat Format;
    log4cxx::Log4cxx* logger;
};

}  // namespace voba::data
