#include "legacy/MD5.h"

#include "legacy/VkUti.h"
#include "vobautil/LogSpur.h"
#include "vobautil/RegulaereDatei.h"

#include <openssl/evp.h>

#include <cstring>
#include <memory>

#include <fcntl.h>

namespace {

// Large reads keep the digest, not the reading, the cost of a file.
constexpr std::size_t leseBlock = std::size_t{1} << 17;

// Fetched once: an implicit fetch on every start of a digest costs more than
// digesting a short text.
EVP_MD const* md5() {
    static EVP_MD const* const md = [] {
        EVP_MD const* geholt = EVP_MD_fetch(nullptr, "MD5", nullptr);
        return geholt != nullptr ? geholt : EVP_md5();
    }();
    return md;
}

struct ContextFreigeben {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

extern "C" int MDFile(const char* path, unsigned char* digest) {
    LogSpur const spur(getLogger(), "MDFile");
    if (path == nullptr || digest == nullptr) return vobabasis::md5Fehler;
    RegulaereDatei datei(path, O_RDONLY);
    if (!datei.istOffen()) return vobabasis::md5Fehler;

    std::unique_ptr<EVP_MD_CTX, ContextFreigeben> const context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), md5(), nullptr) != 1) return vobabasis::md5Fehler;
    auto const puffer = std::make_unique_for_overwrite<unsigned char[]>(leseBlock);
    for (;;) {
        long long const gelesen = datei.lese(reinterpret_cast<char*>(puffer.get()), leseBlock);
        // A read error is no end of file: the digest of the bytes read so far
        // would pass for the digest of the file.
        if (gelesen < 0) return vobabasis::md5Fehler;
        if (gelesen > 0 && EVP_DigestUpdate(context.get(), puffer.get(), static_cast<std::size_t>(gelesen)) != 1) {
            return vobabasis::md5Fehler;
        }
        if (static_cast<std::size_t>(gelesen) < leseBlock) break;
    }

    unsigned char ergebnis[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    if (EVP_DigestFinal_ex(context.get(), ergebnis, &laenge) != 1 || laenge != vobabasis::md5Laenge) {
        return vobabasis::md5Fehler;
    }
    std::memcpy(digest, ergebnis, vobabasis::md5Laenge);
    return vobabasis::md5Ok;
}

extern "C" int MDChar(const char* text, unsigned char* digest) {
    if (text == nullptr || digest == nullptr) return vobabasis::md5Fehler;
    unsigned char ergebnis[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    if (EVP_Digest(text, std::strlen(text), ergebnis, &laenge, md5(), nullptr) != 1 ||
        laenge != vobabasis::md5Laenge) {
        return vobabasis::md5Fehler;
    }
    std::memcpy(digest, ergebnis, vobabasis::md5Laenge);
    return vobabasis::md5Ok;
}
