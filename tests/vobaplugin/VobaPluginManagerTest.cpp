/*
 * Tests the path of an extension from a plug-in to the lookup that finds it. A plug-in collects
 * offers, the plug-in manager keeps the registered plug-ins and tells its observers, and the
 * extension manager, as such an observer, answers lookups from those offers. Both managers are
 * shared instances and keep plain pointers to objects living on the stack of a test. Each test
 * that registers a plug-in therefore has to remove it again before it ends.
 */
#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Unterfallarten.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaPluginManager.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using namespace voba::unterfallarten;

namespace {

using Leer = voba::test::ZaehlendeErweiterung<VobaValidierungsServiceErweiterung>;
using LeerFeldInfo = voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung>;
using LeerFinanzamt = voba::test::ZaehlendeErweiterung<VobaFADatenServiceErweiterung>;

// Shortens a period to its year, the only part these tests vary.
Veranlagungszeitraum jahr(int j) { return Veranlagungszeitraum(j, "YYYY"); }

}  // namespace

// The answer names each kind once, in the order of the first offer. Validation is offered for 2008
// to 2010 and again for 2009, yet 2009 gives validation and field info just once each. For 2010
// validation remains, so the last year of a range belongs to it.
TEST(VobaPluginV1, TellsTheExtensionKindsItOffersForAPair) {
    Leer validierung;
    LeerFeldInfo feldInfo;
    VobaPluginV1 plugin("ESt-Plugin", "libestplugin.so");
    plugin.bieteAn(&validierung, EST, 2008, 2010);
    plugin.bieteAn(&feldInfo, EST, 2009, 2009);
    plugin.bieteAn(&validierung, EST, 2009, 2009);

    EXPECT_EQ(plugin.getName(), "ESt-Plugin");
    EXPECT_EQ(plugin.getBibliotheksDatei(), "libestplugin.so");
    EXPECT_EQ(plugin.providesUnterfallartUndVeranlagungszeitraum(EST, jahr(2009)),
              std::vector<tag_erweiterung_typ>({ERWEITERUNG_VALIDIERUNG, ERWEITERUNG_FELDINFO}));
    EXPECT_EQ(plugin.providesUnterfallartUndVeranlagungszeitraum(EST, jahr(2010)),
              std::vector<tag_erweiterung_typ>({ERWEITERUNG_VALIDIERUNG}));
    EXPECT_TRUE(plugin.providesUnterfallartUndVeranlagungszeitraum(UST, jahr(2009)).empty());
    // A default-constructed period matches no offer.
    EXPECT_TRUE(plugin.providesUnterfallartUndVeranlagungszeitraum(EST, Veranlagungszeitraum()).empty());
}

TEST(VobaPluginManager, RegisteredPluginsOfferTheirExtensionsToTheObserver) {
    VobaErweiterungsManager* erweiterungen = VobaErweiterungsManager::getInstanz();
    VobaPluginManager* plugins = VobaPluginManager::getInstanz(erweiterungen);
    ASSERT_NE(plugins, nullptr);
    EXPECT_EQ(VobaPluginManager::getInstanz(nullptr), plugins);

    Leer validierung;
    LeerFinanzamt finanzamt;
    VobaPluginV1 v1("ESt", "libest.so");
    v1.bieteAn(&validierung, EST, 2009, 2009);
    // This kind is looked up without case type or year, so the range 0 to 0 does not keep it from
    // being found below.
    v1.bieteAn(&finanzamt, EST, 0, 0);
    VobaPlugin altes("Alt", "libalt.so");

    plugins->registriere(&v1);
    plugins->registriere(&altes);
    // Registering the same plug-in again must not add a second entry; otherwise the removal below
    // could leave one behind.
    plugins->registriere(&v1);
    EXPECT_EQ(plugins->getRegistriertePlugins(), std::list<VobaPlugin*>({&v1, &altes}));
    EXPECT_EQ(erweiterungen->findeValidierungsServiceErweiterung(EST, jahr(2009)), &validierung);
    EXPECT_EQ(erweiterungen->findeFADatenServiceErweiterung(), &finanzamt);

    // Removal also withdraws the offers: both lookups turn null, while the other plug-in stays
    // registered.
    plugins->entferne(&v1);
    EXPECT_EQ(plugins->getRegistriertePlugins(), std::list<VobaPlugin*>({&altes}));
    EXPECT_EQ(erweiterungen->findeValidierungsServiceErweiterung(EST, jahr(2009)), nullptr);
    EXPECT_EQ(erweiterungen->findeFADatenServiceErweiterung(), nullptr);
    plugins->entferne(&altes);
    EXPECT_TRUE(plugins->getRegistriertePlugins().empty());
}

// The order is reversed here: the plug-in is registered first and the observer joins afterwards.
// Until it joins, its lookup finds nothing.
TEST(VobaPluginManager, ObserverAddedLaterLearnsOfPluginsAlreadyRegistered) {
    VobaPluginManager* plugins = VobaPluginManager::getInstanz(nullptr);
    Leer validierung;
    VobaPluginV1 v1("UStVA", "libustva.so");
    v1.bieteAn(&validierung, USTVA, 2009, 2012);
    plugins->registriere(&v1);
    VobaErweiterungsManager* erweiterungen = VobaErweiterungsManager::getInstanz();
    EXPECT_EQ(erweiterungen->findeValidierungsServiceErweiterung(USTVA, jahr(2010)), nullptr);

    // Joining makes the manager report the plug-ins it already holds, so the offer for 2009 to
    // 2012 is found for 2010.
    VobaPluginManager::getInstanz(erweiterungen);
    EXPECT_EQ(erweiterungen->findeValidierungsServiceErweiterung(USTVA, jahr(2010)), &validierung);
    VobaPluginManager::getInstanz(erweiterungen);  // added once only
    plugins->entferne(&v1);
    EXPECT_EQ(erweiterungen->findeValidierungsServiceErweiterung(USTVA, jahr(2010)), nullptr);
}
