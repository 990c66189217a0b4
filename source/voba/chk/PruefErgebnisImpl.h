// The check result of one tax case: its findings in the order they were
// added, never changed or removed once added, rendered as an XML document or
// as one pipe-separated text. The result reads its case (the case must
// outlive it) and never deletes it; it owns its entries and their key lists.
#pragma once

#include "voba/chk/FeldSchluesselListe.h"
#include "voba/chk/PruefErgebnis.h"
#include "voba/chk/PruefErgebnisId.h"
#include "voba/chk/RegelId.h"
#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaString.h"

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

namespace log4cxx {
class Log4cxx;
}

namespace voba::data {
class VobaErklSteuerFall;
class VobaSteuerFallBase;
}  // namespace voba::data

class PruefErgebnisImpl : public PruefErgebnis {
public:
    // The kind of an entry as passed to `add`.
    enum EintragsArt : std::int32_t { HINWEIS = 1, FEHLER = 2 };

    // The kind of an entry as stored, with its name.
    class Eintrag {
    public:
        explicit Eintrag(EintragsArt art) : wert(art) {}
        std::int32_t getWert() const { return wert; }
        // "HINWEIS", "FEHLER", or "NONE" for any other value.
        voba::VobaString getWertAlsString() const;

    private:
        std::int32_t wert;
    };

    // One finding.
    struct PruefErgebnisItem {
        Eintrag eintrag;
        RegelId regelId;
        PruefErgebnisId pruefErgebnisId;
        FeldSchluesselListe feldSchluesselListe;
        voba::VobaString text;
    };

    // The key of a finding that names no field: "???????", USB 0, form and
    // row 0xFFFFFFFF.
    static FeldSchluessel const& getPlatzhalterSchluessel();

    explicit PruefErgebnisImpl(voba::data::VobaSteuerFallBase const& steuerFall);
    PruefErgebnisImpl(PruefErgebnisImpl const&) = delete;
    PruefErgebnisImpl& operator=(PruefErgebnisImpl const&) = delete;
    ~PruefErgebnisImpl() override;

    bool addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                   FeldSchluesselListe const& schluesselListe, std::uint32_t usb, std::uint32_t lfdNrVordruck,
                   std::uint32_t mzi, voba::VobaString const& text) override;
    bool addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId, std::uint32_t usb,
                   voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck, std::uint32_t mzi,
                   voba::VobaString const& text) override;
    bool addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                   voba::VobaString const& text) override;
    bool addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                    FeldSchluesselListe const& schluesselListe, std::uint32_t usb, std::uint32_t lfdNrVordruck,
                    std::uint32_t mzi, voba::VobaString const& text) override;
    bool addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId, std::uint32_t usb,
                    voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck, std::uint32_t mzi,
                    voba::VobaString const& text) override;
    bool addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                    voba::VobaString const& text) override;

    bool hatFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId) const override;
    bool hatFehler(PruefErgebnisId const& pruefErgebnisId) const override;
    bool hatHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId) const override;
    bool hatHinweis(PruefErgebnisId const& pruefErgebnisId) const override;

    voba::VobaString getText(voba_pruefergebnis_text_format_t format) const override;

    // Appends one entry with a copy of the list. An empty text takes the
    // wording of the finding's number (filling in a number of 0 from the
    // id's text first). True.
    bool add(EintragsArt art, RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
             FeldSchluesselListe const& schluesselListe, voba::VobaString const& text);

    // The wording of a finding number for the case's own kind of case and
    // period (rule 1), or "Kein Fehlertext vorhanden!" with a warning.
    voba::VobaString getTextFromErrorcode(std::int32_t nummer) const;

    voba::VobaString getTextAsXml() const;
    voba::VobaString getTextAsPsl() const;

    // The text made safe for an XML attribute value: & " < > ' as entities,
    // tab, line feed and carriage return as character references, so that a
    // parser reads every one of them back, and the control characters that
    // XML does not allow as blanks.
    static voba::VobaString _escapeCharactersForXML(voba::VobaString const& text);
    // The text with every occurrence of any of `zeichen` replaced by
    // `ersatz`; the inserted replacements are not searched again.
    static voba::VobaString _replaceCharacters(voba::VobaString const& text, voba::VobaString const& zeichen,
                                               voba::VobaString const& ersatz);

    std::list<PruefErgebnisItem> const& getEintraege() const { return eintraege; }

private:
    bool addListe(EintragsArt art, RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                  FeldSchluesselListe const& schluesselListe, std::uint32_t usb, std::uint32_t lfdNrVordruck,
                  std::uint32_t mzi, voba::VobaString const& text);
    // A form running number and a row index.
    using Stelle = std::pair<std::uint32_t, std::uint32_t>;

    void addAusgedehnt(EintragsArt art, RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                       FeldSchluessel const& schluessel, voba::VobaString const& text);
    bool sammleStellenDesFeldes(FeldSchluessel const& schluessel, std::vector<Stelle>& stellen) const;
    void sammleStellenAusAllenWerten(FeldSchluessel const& schluessel, std::vector<Stelle>& stellen) const;
    void updateInternals(Eintrag eintrag);
    // The case as a declaration, or null for a case of any other type.
    voba::data::VobaErklSteuerFall const* getErklaerung() const;
    // Empty unless the case is a declaration.
    static voba::VobaString getPrivateKennnummer(voba::data::VobaErklSteuerFall const* erklaerung,
                                                 FeldSchluessel const& schluessel);
    std::size_t geschaetzteXmlLaenge() const;
    bool hat(EintragsArt art, RegelId const* regelId, PruefErgebnisId const& pruefErgebnisId) const;

    log4cxx::Log4cxx* logger;
    bool hatHinweisFlag = false;
    bool hatFehlerFlag = false;
    voba::data::VobaSteuerFallBase const* steuerFall;
    std::list<PruefErgebnisItem> eintraege;
};
