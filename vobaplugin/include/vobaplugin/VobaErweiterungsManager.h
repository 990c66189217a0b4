// The process-wide registry of the service extensions that plug-ins offer,
// each for one kind of case and a range of years (the tax-office data
// extension for none). Extensions come in directly through `registriere`
// or with the plug-ins of the plug-in manager, which the extension manager
// observes once it has been passed to VobaPluginManager::getInstanz. The
// manager does not own the extensions: whoever registers one keeps it alive
// until it is taken out again.
#pragma once

#include "vobaplugin/ErweiterungsAngebot.h"
#include "vobaplugin/PluginObserver.h"
#include "vobaplugin/VobaServiceErweiterung.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"

#include <cstdint>
#include <vector>

class VobaErweiterungsManager : public PluginObserver {
public:
    // The one manager of the process; never null. Its first call has the
    // installed plug-ins loaded (VobaPluginLader), which offer their
    // extensions here.
    static VobaErweiterungsManager* getInstanz();

    VobaErweiterungsManager(VobaErweiterungsManager const&) = delete;
    VobaErweiterungsManager& operator=(VobaErweiterungsManager const&) = delete;

    // Offers an extension for a kind of case and the years from `jahrVon` to
    // `jahrBis`, both included. An extension offered earlier for an
    // overlapping pair is found first.
    void registriere(VobaServiceErweiterung* erweiterung, Unterfallart const& unterfallart, std::int32_t jahrVon,
                     std::int32_t jahrBis);
    // Offers the tax-office data extension; a later one takes the place of an earlier one.
    void registriere(VobaFADatenServiceErweiterung* erweiterung);
    // Takes every offer of the extension out.
    void entferne(VobaServiceErweiterung const* erweiterung);

    // The extension of the pair, or null when no plug-in serves it.
    VobaFeldInfoDatenServiceErweiterung* findeFeldInfoDatenServiceErweiterung(Unterfallart const& unterfallart,
                                                                             Veranlagungszeitraum const& zeitraum) const;
    VobaFTDatenServiceErweiterung* findeFehlertextDatenServiceErweiterung(Unterfallart const& unterfallart,
                                                                         Veranlagungszeitraum const& zeitraum) const;
    VobaValidierungsServiceErweiterung* findeValidierungsServiceErweiterung(Unterfallart const& unterfallart,
                                                                           Veranlagungszeitraum const& zeitraum) const;
    VobaFADatenServiceErweiterung* findeFADatenServiceErweiterung() const;

    // Whether an extension of the kind serves the pair.
    bool istUnterfallartUndJahrUnterstuetzt(tag_erweiterung_typ const& typ, Unterfallart const& unterfallart,
                                            Veranlagungszeitraum const& zeitraum) const;

    // The kinds of case that extensions of the kind serve, in the order of offering, each once.
    std::vector<Unterfallart> getUnterfallarten(tag_erweiterung_typ const& typ) const;

    // Offers the extensions of a VobaPluginV1, or takes them out; other plug-ins offer nothing.
    void pluginRegistriert(VobaPlugin& plugin) override;
    void pluginEntfernt(VobaPlugin& plugin) override;

private:
    VobaErweiterungsManager() = default;

    VobaServiceErweiterung* finde(tag_erweiterung_typ typ, Unterfallart const& unterfallart,
                                  Veranlagungszeitraum const& zeitraum) const;

    std::vector<ErweiterungsAngebot> angebote;
    VobaFADatenServiceErweiterung* finanzamtsDaten = nullptr;
};
