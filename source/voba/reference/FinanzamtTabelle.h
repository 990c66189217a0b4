// Lookups over the built-in tax-office table: the office of a number, and
// every office as a list of tax-office values. The object keeps nothing but
// its logger (which belongs to the utility library); every call reads the
// constant table afresh. Every value and list it returns is a new one that
// the caller owns.
#pragma once

#include "voba/common/Finanzamt.h"
#include "voba/common/VobaString.h"
#include "voba/reference/t_finanzamt.h"

#include <list>

namespace log4cxx {
class Log4cxx;
}

class FinanzamtTabelle {
public:
    FinanzamtTabelle();
    FinanzamtTabelle(FinanzamtTabelle const&) = default;
    FinanzamtTabelle& operator=(FinanzamtTabelle const&) = default;
    virtual ~FinanzamtTabelle();

    // The value of one record: its number from the record's number text and
    // its 30 texts unchanged.
    voba::common::Finanzamt convertTypeToClass(t_finanzamt const* record) const;
    // The office whose record bears the number in the text (read as
    // voba::finanzaemter::leseBufaNr reads it), or an empty value (`leer`
    // true) when none does, also for a number out of the 32-bit range.
    voba::common::Finanzamt findByBufaNr(voba::VobaString const& bufaNr) const;
    // Every office of the table, in table order (ascending by number).
    std::list<voba::common::Finanzamt> getFinanzamtsList() const;

private:
    log4cxx::Log4cxx* logger;
};
