// An installed plug-in: its name, its library file and, for a plug-in of the
// first generation (VobaPluginV1), the service extensions it offers per kind
// of case and range of years. A plug-in does not own its extensions; whoever
// makes the plug-in keeps it and its extensions alive while it is registered.
#pragma once

#include "vobaplugin/ErweiterungsAngebot.h"
#include "vobaplugin/VobaServiceErweiterung.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"

#include <cstdint>
#include <vector>

class VobaPlugin {
public:
    VobaPlugin(voba::VobaString const& name, voba::VobaString const& bibliotheksDatei);
    VobaPlugin(VobaPlugin const&) = delete;
    VobaPlugin& operator=(VobaPlugin const&) = delete;
    virtual ~VobaPlugin();

    voba::VobaString const& getName() const { return name; }
    // The file name of the plug-in's shared library.
    voba::VobaString const& getBibliotheksDatei() const { return bibliotheksDatei; }

private:
    voba::VobaString name;
    voba::VobaString bibliotheksDatei;
};

class VobaPluginV1 : public VobaPlugin {
public:
    using VobaPlugin::VobaPlugin;
    ~VobaPluginV1() override;

    // Adds an offer; call it before the plug-in is registered. The kind of
    // case and the years are ignored for the tax-office data extension.
    void bieteAn(VobaServiceErweiterung* erweiterung, Unterfallart const& unterfallart, std::int32_t jahrVon,
                 std::int32_t jahrBis);
    std::vector<ErweiterungsAngebot> const& getAngebote() const { return angebote; }

    // The kinds of the extensions offered for the pair, each once, in the
    // order of offering; empty when none (always for an undefined period).
    std::vector<tag_erweiterung_typ> providesUnterfallartUndVeranlagungszeitraum(
        Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) const;

private:
    std::vector<ErweiterungsAngebot> angebote;
};
