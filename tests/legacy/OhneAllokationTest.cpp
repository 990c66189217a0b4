// The checks that callers run on every typed number allocate nothing: this
// test program counts every allocation through the global operator new.
#include "legacy/BufaNrPruefung.h"
#include "legacy/SteuerIdPruefung.h"
#include "legacy/SteuernummerPruefung.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allokationen{0};

}  // namespace

void* operator new(std::size_t groesse) {
    ++allokationen;
    if (void* speicher = std::malloc(groesse == 0 ? 1 : groesse)) return speicher;
    throw std::bad_alloc();
}

void operator delete(void* speicher) noexcept { std::free(speicher); }
void operator delete(void* speicher, std::size_t) noexcept { std::free(speicher); }

TEST(OhneAllokation, TaxNumberTaxIdAndOfficeChecksAllocateNothing) {
    char erste[STEUERNUMMER_PUFFER_GROESSE];
    char zweite[STEUERNUMMER_PUFFER_GROESSE];
    char ausgabe[STEUERID_PUFFER_GROESSE];
    // The first call builds the table of known offices.
    Pruefe_Steuernummer_no_info("9181081508155");

    long const vorher = allokationen.load();
    for (char const* nummer : {"9181081508155", "9181081508156", "1116087512342", "9143081508154", "918108150815x", "12"}) {
        Pruefe_Steuernummer(nummer, erste, zweite);
        Pruefe_Steuernummer_no_info(nummer);
        Pruefe_BUFA_Nr(nummer);
    }
    for (char const* id : {"86095742719", "86095742711", "06095742715", "8609574271x", ""}) {
        Pruefe_SteuerId(id, ausgabe);
        Pruefe_SteuerId_TestMerker(id, "700000001", ausgabe);
    }
    EXPECT_EQ(allokationen.load(), vorher);

    // The count sees an allocation.
    ::operator delete(::operator new(8));
    EXPECT_EQ(allokationen.load(), vorher + 1);
}
