/*
 * Checks a plain record of six text fields for a data supplier through its default constructor,
 * its four-text constructor, copying and assignment. A copy has to own its texts, so that neither
 * changing nor destroying the source reaches it.
 */
#include "voba/common/DatenLieferant.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void erwarteFelder(DatenLieferant const& d, char const* name, char const* strasse, char const* plz, char const* ort,
                   char const* email, char const* telefon) {
    EXPECT_EQ(d.name, name);
    EXPECT_EQ(d.strasse, strasse);
    EXPECT_EQ(d.plz, plz);
    EXPECT_EQ(d.ort, ort);
    EXPECT_EQ(d.email, email);
    EXPECT_EQ(d.telefon, telefon);
}

}  // namespace

TEST(DatenLieferant, DefaultSupplierHasSixEmptyFields) {
    DatenLieferant const d;
    erwarteFelder(d, "", "", "", "", "", "");
}

TEST(DatenLieferant, FourTextsFillAddressAndLeaveContactEmpty) {
    // The blanks around the name and the lower-case town must come back as given: the constructor
    // neither trims nor corrects.
    DatenLieferant const d(" Muster GmbH ", "Hauptstr. 1", "10115", "berlin");
    erwarteFelder(d, " Muster GmbH ", "Hauptstr. 1", "10115", "berlin", "", "");
}

TEST(DatenLieferant, CopyIsIndependentOfItsSource) {
    auto quelle = std::make_unique<DatenLieferant>("Name", "Strasse", "12345", "Ort");
    quelle->email = "a@b.de";
    quelle->telefon = "0301234";
    DatenLieferant kopie(*quelle);
    kopie.ort = "Anderswo";
    EXPECT_EQ(quelle->ort, "Ort");
    // Destroying the source before reading the copy would expose texts that are merely shared.
    quelle.reset();
    erwarteFelder(kopie, "Name", "Strasse", "12345", "Anderswo", "a@b.de", "0301234");

    DatenLieferant zugewiesen;
    zugewiesen = kopie;
    zugewiesen.name = "Neu";
    erwarteFelder(kopie, "Name", "Strasse", "12345", "Anderswo", "a@b.de", "0301234");
    erwarteFelder(zugewiesen, "Neu", "Strasse", "12345", "Anderswo", "a@b.de", "0301234");
}

TEST(DatenLieferant, SelfAssignmentKeepsAllFields) {
    DatenLieferant d("Name", "Strasse", "12345", "Ort");
    d.email = "x@y.de";
    d.telefon = "1";
    // Through the reference, source and target are the same object, so an assignment that cleared
    // the target first would lose all six texts.
    DatenLieferant& selbst = d;
    d = selbst;
    erwarteFelder(d, "Name", "Strasse", "12345", "Ort", "x@y.de", "1");
}
