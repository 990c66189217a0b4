// The three converters of older records. The first byte of the input picks
// the converter, the rest is the record, copied into a buffer of exactly its
// length and zero so that any read past it is caught. A converter leaves the
// record as it was, answers 0 or 1, and on 1 hands out a buffer with the new
// record: the old one with the version changed and the blanks or zeros
// inserted where the layout puts them.
#include "FuzzHilfe.h"

#include "voba/basis/DatensatzConverter.h"

#include <cstdlib>
#include <cstring>
#include <string>

using voba::fuzz::pruefe;
using namespace vobabasis;

namespace {

// Marks that a converter has not written its result.
char markierung = 0;
char* const unberuehrt = &markierung;

void pruefeEds(std::string const& alt, std::string const& neu, std::size_t stelle, std::size_t blanks) {
    pruefe(neu.size() == alt.size() + blanks, "the new record grows by the inserted blanks");
    pruefe(neu.compare(1, 4, "0005") == 0, "the new record has the version 0005");
    pruefe(neu.compare(stelle, blanks, std::string(blanks, ' ')) == 0, "the blanks stand at their place");
    pruefe(neu[0] == alt[0] && neu.compare(5, stelle - 5, alt, 5, stelle - 5) == 0 &&
               neu.compare(stelle + blanks, std::string::npos, alt, stelle) == 0,
           "the rest of the record is copied");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    std::string const alt(reinterpret_cast<char const*>(daten + 1), strnlen(reinterpret_cast<char const*>(daten + 1), groesse - 1));
    char* const datensatz = static_cast<char*>(std::malloc(alt.size() + 1));
    std::memcpy(datensatz, alt.c_str(), alt.size() + 1);

    char* ergebnis = unberuehrt;
    int antwort = 0;
    switch (daten[0] % 3) {
        case 0:
            antwort = convertNDSD0006toNDSD0007(datensatz, &ergebnis);
            break;
        case 1:
            antwort = convertD98toD07(reinterpret_cast<QuelsoDatensatzD98*>(datensatz),
                                      reinterpret_cast<QuelsoDatensatzD07**>(&ergebnis));
            break;
        default:
            antwort = convertV98toV07(reinterpret_cast<QuelsoDatensatzV98*>(datensatz),
                                      reinterpret_cast<QuelsoDatensatzV07**>(&ergebnis));
    }
    pruefe(std::memcmp(datensatz, alt.c_str(), alt.size() + 1) == 0, "the old record stays as it was");
    pruefe(antwort == 0 || antwort == 1, "a converter answers 0 or 1");
    if (antwort == 0) {
        pruefe(ergebnis == unberuehrt || ergebnis == nullptr, "a refused record gives no buffer");
    } else {
        pruefe(ergebnis != nullptr && ergebnis != unberuehrt, "a converted record comes in a buffer");
        std::string const neu(ergebnis);
        switch (daten[0] % 3) {
            case 0: {
                // A head shorter than 11 characters ends in the version.
                std::size_t const kopf = alt.size() < 11 ? 11 : alt.size();
                pruefe(alt.size() >= 7 && neu.size() >= kopf && (neu.size() - kopf) % 2 == 0,
                       "an NDS-D record grows by pairs of zeros");
                pruefe(neu.compare(7, 4, "0007") == 0, "the new NDS-D record has the version 0007");
                pruefe(neu.compare(0, 7, alt, 0, 7) == 0, "the head before the version is copied");
                break;
            }
            case 1:
                pruefe(alt.size() >= 69, "a D98 record has at least 69 characters");
                pruefeEds(alt, neu, 55, 20);
                break;
            default:
                pruefe(alt.size() >= 615 && alt.size() <= 2667, "a V98 record has 615 to 2667 characters");
                pruefeEds(alt, neu, 565, 50);
                // The new record's buffer holds 2718 bytes.
                ergebnis[2717] = '\0';
        }
    }
    if (ergebnis != unberuehrt) std::free(ergebnis);
    std::free(datensatz);
    return 0;
}
