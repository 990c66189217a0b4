// An ordered list of field keys, the way check rules name the field instances
// that a finding concerns or that an aggregation reads. Rules write such lists
// as short texts, one key text per piece, the pieces joined by ";" or ",":
//
//     "0100013@2/3.4; 0100014/1"   field id, "@" USB, "/" form number, "." row
//
// The list owns copies of its keys; copies and joined lists are independent
// of their sources. Keys keep their numbers as given (0 and 0xFFFFFFFF too).
// Parsing never fails: empty pieces and pieces without a name are skipped,
// numbers are read as far as their digits go, and field ids are cut to 99
// characters.
#pragma once

#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaString.h"

#include <cstddef>
#include <ostream>
#include <vector>

class FeldSchluesselListe {
public:
    // The longest field id that parsing keeps.
    static constexpr std::size_t MAX_FELDKENNUNG = 99;

    FeldSchluesselListe() = default;
    FeldSchluesselListe(FeldSchluesselListe const& other) = default;
    FeldSchluesselListe& operator=(FeldSchluesselListe const& other) = default;
    // The keys of the first list, then those of the second that equal none of
    // the first list's keys; repeats within either list stay.
    FeldSchluesselListe(FeldSchluesselListe const& erste, FeldSchluesselListe const& zweite);
    explicit FeldSchluesselListe(FeldSchluessel const& schluessel);
    virtual ~FeldSchluesselListe() = default;

    // Appends the keys of the text's pieces; the number of keys appended.
    // A null or empty text appends nothing.
    int parseFeldSchluesselListe(char const* text);
    int parseFeldSchluesselListe(voba::VobaString const& text);
    // Appends the key of the piece [anfang, ende); false when the piece is
    // empty or has no name.
    bool parseFeldSchluessel(char const* anfang, char const* ende);

    // Field id, "/" form number unless 0, "." row unless 0, keys joined by
    // ";". The USB number is not written.
    voba::VobaString toString() const;

    std::size_t size() const { return liste.size(); }
    // Raises std::out_of_range for a position at or beyond size().
    FeldSchluessel const& at(std::size_t position) const { return liste.at(position); }

private:
    int parseBereich(char const* anfang, char const* ende);

    std::vector<FeldSchluessel> liste;
};

std::ostream& operator<<(std::ostream& stream, FeldSchluesselListe const& liste);

// Trims blanks (the space character only) off the range from `erstes` to
// `letztes`, both included, by moving the two pointers. A range of blanks
// only comes back unchanged. A null `letztes` leaves the right end alone and
// lets `erstes` move over every blank; a null `erstes` leaves both alone.
void FeldSchluesselListe__trim(char const*& erstes, char const*& letztes);
