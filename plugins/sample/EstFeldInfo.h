// The field information of income-tax declarations of 2024 as far as the
// sample plug-in knows it: a few fields of the main form ESt1A, of the
// employment form N (one per spouse, USB 1 and 2), of the child form
// Kinder (one instance per child) and of the donations form Spenden (one
// row per donation: recipient and amount), with their formats, forms and
// metadata.
#pragma once

#include "voba/service/FeldInfoDatenService.h"

namespace voba::plugin::est {

class EstFeldInfo : public voba::service::FeldInfoDatenService {
public:
    ~EstFeldInfo() override;

    bool getFormat(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                   voba::VobaString const& feldkennung, FeldFormat& format) override;
    bool getKennzahlMetaInformationen(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                      FeldSchluessel const& schluessel,
                                      voba::data::KennzahlMetaInformation& info) override;
    bool existertFeldkennung(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                             voba::VobaString const& feldkennung) override;
    std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const& unterfallart,
                                                             Veranlagungszeitraum const& zeitraum) override;
    bool getFormularZuFeldkennung(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                  voba::VobaString const& feldkennung, voba::common::Formular& formular) override;
};

}  // namespace voba::plugin::est
