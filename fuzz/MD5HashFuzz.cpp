// MD5 and the hash codes: the input's bytes as a text (up to its first NUL)
// and as a file in a temporary home; its first byte also chooses the size of
// a read buffer. Each digest equals the one OpenSSL's EVP interface computes
// over the same bytes; a hash code is that digest in upper-case hexadecimal
// with its NUL in 33 bytes; a file is read into its buffer to the buffer's
// size; failures leave the caller's bytes as they were.
#include "FuzzHilfe.h"

#include "legacy/HashCode.h"
#include "legacy/MD5.h"

#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <string>

using voba::fuzz::Puffer;
using voba::fuzz::pruefe;

namespace {

using Digest = std::array<unsigned char, vobabasis::md5Laenge>;

Digest evpMd5(void const* daten, std::size_t laenge) {
    Digest digest {};
    unsigned int geschrieben = 0;
    if (EVP_Digest(daten, laenge, digest.data(), &geschrieben, EVP_md5(), nullptr) != 1 || geschrieben != digest.size()) {
        std::abort();
    }
    return digest;
}

std::string hex(Digest const& digest) {
    std::string text;
    for (unsigned char const byte : digest) {
        text += "0123456789ABCDEF"[byte >> 4];
        text += "0123456789ABCDEF"[byte & 0xF];
    }
    return text;
}

// The digest into a guarded buffer; the result and the buffer.
template <class Funktion>
std::pair<int, Digest> digest(Funktion const& funktion, Puffer& puffer) {
    int const ergebnis = funktion(reinterpret_cast<unsigned char*>(puffer.data()));
    pruefe(puffer.waechterHeil(), "a digest stays in its 16 bytes");
    Digest wert {};
    std::memcpy(wert.data(), puffer.data(), wert.size());
    return {ergebnis, wert};
}

void pruefeHashCode(int ergebnis, Puffer const& puffer, std::string const& erwartet) {
    pruefe(ergebnis == 0 && puffer.waechterHeil(), "a hash code stays in its 33 bytes and answers 0");
    pruefe(puffer.hatNul() && puffer.text() == erwartet, "a hash code is the digest in upper-case hexadecimal");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    voba::fuzz::temporaeresHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::string const bytes(reinterpret_cast<char const*>(daten), groesse);
    std::string const text(bytes.c_str());
    std::string const datei = (voba::fuzz::temporaeresHome() / "eingabe.bin").string();
    std::string const fehlt = (voba::fuzz::temporaeresHome() / "fehlt.bin").string();
    voba::fuzz::schreibeDatei(datei, bytes);

    Digest const vonText = evpMd5(text.data(), text.size());
    Digest const vonDatei = evpMd5(bytes.data(), bytes.size());
    Puffer puffer(vobabasis::md5Laenge);
    pruefe(digest([&](unsigned char* ziel) { return MDChar(text.c_str(), ziel); }, puffer) ==
               std::make_pair(vobabasis::md5Ok, vonText),
           "MDChar is the MD5 digest of the text");
    pruefe(digest([&](unsigned char* ziel) { return MDFile(datei.c_str(), ziel); }, puffer) ==
               std::make_pair(vobabasis::md5Ok, vonDatei),
           "MDFile is the MD5 digest of the file's bytes");
    Puffer leer(vobabasis::md5Laenge);
    pruefe(MDFile(fehlt.c_str(), reinterpret_cast<unsigned char*>(leer.data())) == vobabasis::md5Fehler &&
               MDChar(nullptr, reinterpret_cast<unsigned char*>(leer.data())) == vobabasis::md5Fehler && leer.unberuehrt(),
           "a digest that fails leaves the caller's bytes alone");

    Puffer code(vobabasis::hashCodeGroesse);
    pruefeHashCode(utiCreateHashCode_CharInput_CharReturn(text.c_str(), code.data()), code, hex(vonText));
    pruefeHashCode(utiCreateHashCode_CharReturn(datei.c_str(), code.data()), code, hex(vonDatei));
    pruefeHashCode(utiCreateHashCode_CharReturn(fehlt.c_str(), code.data()), code, "");
    pruefeHashCode(utiCreateHashCode_CharInput_CharReturn(nullptr, code.data()), code, "");
    pruefe(utiCreateHashCode(datei.c_str()) == 0 && utiCreateHashCode(fehlt.c_str()) == 0 && utiCreateHashCode(nullptr) == 0,
           "the message-box form always answers 0");

    std::size_t const platz = groesse == 0 ? 0 : (daten[0] * 16U) % (groesse + 16);
    Puffer gelesen(platz);
    int const anzahl = ReadCompleteFileForHashing(datei.c_str(), gelesen.data(), platz);
    std::size_t const erwartet = std::min(platz, bytes.size());
    pruefe(anzahl == static_cast<int>(erwartet) && gelesen.waechterHeil() && gelesen.unberuehrtAb(erwartet),
           "a file is read to the size of its buffer and no further");
    pruefe(std::memcmp(gelesen.data(), bytes.data(), erwartet) == 0, "a file is read as it is");
    if (groesse > 0 && daten[0] == 0) {
        Puffer ganz(vobabasis::hashPufferGroesse);
        pruefe(ReadCompleteFileForHashing(datei.c_str(), ganz.data()) == static_cast<int>(bytes.size()) &&
                   ganz.waechterHeil() && std::memcmp(ganz.data(), bytes.data(), bytes.size()) == 0,
               "a file is read whole into the buffer of 1,000,000 bytes");
    }

    for (std::size_t i = 0; i < std::min<std::size_t>(groesse, 8); ++i) {
        char const zeichen = ConvertToHex(daten[i]);
        pruefe(daten[i] < 16 ? zeichen == "0123456789ABCDEF"[daten[i]] : zeichen == '\0', "ConvertToHex of a nibble");
    }
    return 0;
}
