// One entry of a built-in tax-office list: a tax-office number (in the list
// of Länder a two-digit Land prefix), the name shown for it and a flag 'J' or
// 'N'. A list is a constant array that ends with the entry whose number is 0
// (name "-", flag '-'); readers stop there. Lists and names are constant data
// of the library; callers never free or change them.
#pragma once

#include <cstdint>

struct _FAListe {
    std::uint16_t nummer;
    char const* name;
    char kennzeichen;
};
