// The description of one loaded plug-in: its name, the library file it was
// loaded from and, from version 1 on, the extensions it offers. The plug-in
// manager owns the descriptions; the plug-in's registration function fills
// a version-1 description while the plug-in is loaded.
#pragma once

#include "vobaplugin/VobaServiceErweiterung.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"

#include <cstdint>
#include <list>
#include <vector>

class VobaPlugin {
public:
    explicit VobaPlugin(voba::VobaString bibliothek);
    VobaPlugin(VobaPlugin const&) = delete;
    VobaPlugin& operator=(VobaPlugin const&) = delete;
    virtual ~VobaPlugin();

    voba::VobaString const& getName() const { return name; }
    void setName(voba::VobaString const& neuerName) { name = neuerName; }
    // The absolute path of the plug-in's library file.
    voba::VobaString const& getBibliothek() const { return bibliothek; }

private:
    voba::VobaString name;
    voba::VobaString bibliothek;
};

class VobaPluginV1 : public VobaPlugin {
public:
    explicit VobaPluginV1(voba::VobaString bibliothek);
    ~VobaPluginV1() override;

    // Offers the plug-in's extension for a kind of case and the years from
    // `jahrVon` to `jahrBis` with the extension manager. The plug-in keeps
    // the extension alive for the rest of the process.
    void biete(VobaServiceErweiterung* erweiterung, Unterfallart const& unterfallart, std::int32_t jahrVon,
               std::int32_t jahrBis);
    // Offers the plug-in's tax-office data extension.
    void biete(VobaFADatenServiceErweiterung* erweiterung);
    // Takes every offer of the plug-in back from the extension manager.
    void zuruecknehmen();

    // The kinds of extension that the plug-in offers for the pair, in the
    // order offered, each once; empty when none.
    std::list<tag_erweiterung_typ> providesUnterfallartUndVeranlagungszeitraum(
        Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) const;

private:
    struct Angebot {
        VobaServiceErweiterung* erweiterung;
        Unterfallart unterfallart;
        std::int32_t jahrVon;
        std::int32_t jahrBis;
    };

    std::vector<Angebot> angebote;
    std::vector<VobaServiceErweiterung*> erweiterungen;
};
