// The fixed record of one tax office in the built-in tax-office table: the
// number as a signed 32-bit integer and as four digits, then 30 texts. Every
// text field holds a NUL-terminated ISO-8859-15 text and is NUL-filled to its
// end, so a text is at most one character shorter than its field. Records are
// constant data of the library; nobody frees or changes them.
#pragma once

#include <cstddef>
#include <cstdint>

struct t_finanzamt {
    std::int32_t bufaNr;
    char bufaNrText[5];
    char name[101];
    char namenszusatz[31];
    char strasse[31];
    char plz[6];
    char ort[25];
    char telefon[21];
    char telefax[21];
    char grosskundenPlz[6];
    char postfachPlz[6];
    char postfach[11];
    char blz1[9];
    char kontonummer1[16];
    char bankname1[31];
    char iban1[23];
    char bic1[12];
    char kontoBufaNr1[5];
    char blz2[9];
    char kontonummer2[16];
    char bankname2[31];
    char iban2[23];
    char bic2[12];
    char kontoBufaNr2[5];
    char oeffnungszeiten[101];
    char email[51];
    char email2[71];
    char internet[61];
    char internet2[71];
    char bemerkung[181];
    char bezugBufaNr[5];
    char hinweisAussenstellen[63];
};

static_assert(sizeof(t_finanzamt) == 1064);
static_assert(offsetof(t_finanzamt, bufaNrText) == 4);
static_assert(offsetof(t_finanzamt, oeffnungszeiten) == 460);
static_assert(offsetof(t_finanzamt, hinweisAussenstellen) == 1001);
