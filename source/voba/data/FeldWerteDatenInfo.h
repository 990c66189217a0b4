// One value slot of the field value store: the text of one field at one
// position, the exact number that the text stands for (read from the text
// on first request), and a per-value ignore mark. A slot decides for each put
// whether the value is new, replaced, unchanged or refused. The field node
// tree makes, owns and deletes slots; a slot knows nothing of its position.
#pragma once

#include "voba/common/FeldFormat.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"

#include <optional>

class FeldWerteDatenInfo {
public:
    // Results of a put.
    enum Ergebnis : int { ABGEWIESEN = 0, NEU = 1, ERSETZT = 2, UNVERAENDERT = 3 };

    FeldWerteDatenInfo() = default;
    FeldWerteDatenInfo(FeldWerteDatenInfo const&) = delete;
    FeldWerteDatenInfo& operator=(FeldWerteDatenInfo const&) = delete;

    // The stored text, or null while the slot holds no value.
    voba::VobaString const* getWert() const { return wert ? &*wert : nullptr; }
    // The number view of the value, made from the text on the first call;
    // null while the slot holds no value.
    VobaNumber const* getNumber() const;

    void ignoriereKennzahl(bool ignorieren) { ignoriereKennzahlFlag = ignorieren; }

    // Stores the number's rendering with the format's decimal places as the
    // text and the reduced number as the view. Refused (0) when the format
    // does not take the number; unchanged (3) when it equals the view.
    int set(VobaNumber const& zahl, FeldFormat format);
    // Stores the text; unchanged (3) when it equals the stored text. With
    // `pruefen`, an empty text of format 'X' or 'J' leaves the slot without value.
    int set(voba::VobaString const& text, FeldFormat format, bool pruefen);

    // Read directly by the node tree; changed only by ignoriereKennzahl.
    bool ignoriereKennzahlFlag = false;

private:
    std::optional<voba::VobaString> wert;
    mutable std::optional<VobaNumber> number;
};
