#include "voba/service/VobaDataFinanzamtsDatenServiceErweiterungImpl.h"

#include "vobautil/StringUtil.h"

using voba::common::Finanzamt;

namespace voba {

VobaDataFinanzamtsDatenServiceErweiterungImpl::VobaDataFinanzamtsDatenServiceErweiterungImpl() {
    initialisiert = true;
}

VobaDataFinanzamtsDatenServiceErweiterungImpl::~VobaDataFinanzamtsDatenServiceErweiterungImpl() = default;

bool VobaDataFinanzamtsDatenServiceErweiterungImpl::existiertFinanzamt(std::int32_t const& bufaNr) {
    return !tabelle.findByBufaNr(long2String(bufaNr)).leer;
}

bool VobaDataFinanzamtsDatenServiceErweiterungImpl::getFinanzamt(std::int32_t const& bufaNr, Finanzamt& finanzamt) {
    finanzamt = tabelle.findByBufaNr(long2String(bufaNr));
    return !finanzamt.leer;
}

std::list<Finanzamt> VobaDataFinanzamtsDatenServiceErweiterungImpl::getFinanzamter(voba::common::Bundesland const&,
                                                                                   voba_finanzamt_filter_t) {
    return tabelle.getFinanzamtsList();
}

std::list<Finanzamt> VobaDataFinanzamtsDatenServiceErweiterungImpl::getFinanzaemter(voba_finanzamt_filter_t) {
    return tabelle.getFinanzamtsList();
}

bool VobaDataFinanzamtsDatenServiceErweiterungImpl::getBundesland(int, voba::common::Bundesland&) { return false; }

}  // namespace voba
