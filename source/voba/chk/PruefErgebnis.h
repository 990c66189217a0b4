// The check result as the validation, its plug-ins and the callers see it:
// the errors and hints found about one tax case, each with the number of the
// rule that found it, the number of the finding, one field key (a placeholder
// key when the finding names no field) and a text. A finding given without a
// text gets the wording of its number from the error-text service. Results
// are made by PruefErgebnisFactory; the caller owns them and deletes them
// through this interface.
#pragma once

#include "voba/chk/FeldSchluesselListe.h"
#include "voba/chk/PruefErgebnisId.h"
#include "voba/chk/RegelId.h"
#include "voba/common/VobaString.h"

#include <cstdint>

class PruefErgebnis {
public:
    // The renderings of getText; any other value yields an error text.
    enum voba_pruefergebnis_text_format_t : std::int32_t {
        VOBA_PRUEFERGEBNIS_TEXT_PSL = 0,  // one pipe-separated text, nine fields per error record
        VOBA_PRUEFERGEBNIS_TEXT_XML = 1,  // the XML document
    };

    virtual ~PruefErgebnis();

    // Every add operation returns true.
    //
    // List form: each key of the list records the field instances it names;
    // a part of the key that is 0 (or 0xFFFFFFFF) takes the argument's
    // number, and a key left open this way is expanded over the instances
    // the case holds, so a field without values records nothing.
    virtual bool addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                           FeldSchluesselListe const& schluesselListe, std::uint32_t usb, std::uint32_t lfdNrVordruck,
                           std::uint32_t mzi, voba::VobaString const& text) = 0;
    // Single-field form: one finding on exactly this key, numbers unchanged.
    virtual bool addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId, std::uint32_t usb,
                           voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck, std::uint32_t mzi,
                           voba::VobaString const& text) = 0;
    // Text form: one finding on the placeholder key.
    virtual bool addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                           voba::VobaString const& text) = 0;
    virtual bool addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                            FeldSchluesselListe const& schluesselListe, std::uint32_t usb, std::uint32_t lfdNrVordruck,
                            std::uint32_t mzi, voba::VobaString const& text) = 0;
    virtual bool addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId, std::uint32_t usb,
                            voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck, std::uint32_t mzi,
                            voba::VobaString const& text) = 0;
    virtual bool addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                            voba::VobaString const& text) = 0;

    // Whether an error (or hint) with these numbers was recorded; the
    // numbers are compared by their texts.
    virtual bool hatFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId) const = 0;
    virtual bool hatFehler(PruefErgebnisId const& pruefErgebnisId) const = 0;
    virtual bool hatHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId) const = 0;
    virtual bool hatHinweis(PruefErgebnisId const& pruefErgebnisId) const = 0;

    // The errors as a new text in the format; hints are not rendered.
    virtual voba::VobaString getText(voba_pruefergebnis_text_format_t format) const = 0;
};
