// The master data service over the library's other services: every call
// asks, at that moment, the tax-office data service, a new field
// information object of the pair (deleted before the call returns), the
// print template service or the extension manager. It keeps nothing
// between calls.
#pragma once

#include "voba/service/VobaMasterDatenService.h"

class VobaErweiterungsManager;

namespace log4cxx {
class Log4cxx;
}

namespace voba::service::impl {

class VobaMasterDatenServiceImpl : public VobaMasterDatenService {
public:
    VobaMasterDatenServiceImpl();
    VobaMasterDatenServiceImpl(VobaMasterDatenServiceImpl const&) = delete;
    VobaMasterDatenServiceImpl& operator=(VobaMasterDatenServiceImpl const&) = delete;
    ~VobaMasterDatenServiceImpl() override;

    bool istUnterfallartUndJahrUnterstuetzt(Unterfallart const& unterfallart,
                                            Veranlagungszeitraum const& zeitraum) override;
    bool existiertFinanzamt(std::int32_t const& nummer) override;
    bool getFinanzamt(std::int32_t const& nummer, voba::common::Finanzamt& finanzamt, Unterfallart const& unterfallart,
                      Veranlagungszeitraum const& zeitraum) override;
    std::list<voba::common::Finanzamt> getFinanzamtList(Unterfallart const& unterfallart,
                                                        Veranlagungszeitraum const& zeitraum) override;
    bool getFormat(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                   voba::VobaString const& feldkennung, FeldFormat& format) override;
    bool getFormularZuFeldkennung(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                  voba::VobaString const& feldkennung, voba::common::Formular& formular) override;
    std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const& unterfallart,
                                                             Veranlagungszeitraum const& zeitraum) override;
    bool existertFeldkennung(voba::VobaString const& feldkennung, Unterfallart const& unterfallart,
                             Veranlagungszeitraum const& zeitraum) override;
    bool getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                     voba::VobaString& text) override;
    bool getKennzahlMetaInformationen(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                      voba::VobaString const& feldkennung, std::uint32_t const& lfdNrVordruck,
                                      std::uint32_t const& mzi, voba::data::KennzahlMetaInformation& info) override;
    bool getKennzahlMetaInformationen(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                      FeldSchluessel const& schluessel,
                                      voba::data::KennzahlMetaInformation& info) override;

private:
    void warne(voba::VobaString const& text) const;

    log4cxx::Log4cxx* logger;
    VobaErweiterungsManager* erweiterungsManager;
};

}  // namespace voba::service::impl
