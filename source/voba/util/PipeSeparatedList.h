// An ordered list of texts, read from and written as one text with "|"
// between the entries. The entries are fixed when the list is built. A list
// handed out by a factory belongs to the caller, who deletes it.
#pragma once

#include "voba/common/VobaString.h"
#include "voba/util/ManagedVobaObject.h"

#include <list>
#include <vector>

namespace log4cxx {
class Log4cxx;
}

static char const* const _CONST_PIPE_SYMBOL_CH = "|";
static voba::VobaString const _CONST_PIPE_SYMBOL_STRING(_CONST_PIPE_SYMBOL_CH);
static voba::VobaString const _CONST_EMPTY_STRING;
static voba::VobaString const _CONST_ENDE_STRING("ENDE");

class PipeSeparatedList : public ManagedVobaObject {
public:
    explicit PipeSeparatedList(std::vector<voba::VobaString> const& eintraege);
    explicit PipeSeparatedList(std::list<voba::VobaString> const& eintraege);
    // The pieces of the text between the "|"; an empty text gives no entry.
    explicit PipeSeparatedList(voba::VobaString const& text);
    // As above; a null text gives an empty list.
    explicit PipeSeparatedList(char const* text);
    // The elements up to, not including, the first one that is empty or
    // "ENDE"; the caller ends the array with such an element. A null array
    // gives an empty list.
    explicit PipeSeparatedList(voba::VobaString const* array);
    ~PipeSeparatedList() override;

    int getSize();
    // A copy of the entry, or an empty text for an index out of range.
    voba::VobaString getElementAt(int index);
    // The entries joined by "|"; a separator is written only once the text
    // built so far is not empty.
    voba::VobaString toString();
    // The index of the first entry equal to the text, or -1.
    int indexOf(voba::VobaString gesucht);
    std::vector<voba::VobaString> getVector();
    std::list<voba::VobaString> getList();

private:
    void zerlege(voba::VobaString const& text);

    log4cxx::Log4cxx* logger;
    std::vector<voba::VobaString> eintraege;
};
