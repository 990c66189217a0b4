// Field keys from text: each line is "field id/USB.form.row" (the form in
// which keys are written); the numbers are read from the end, so a field id
// may hold any byte. A key's text reads back as the key; equal keys hash
// alike; equality, order and hash agree, also for the USB numbers 0 and
// 0xFFFFFFFF that both stand for "no USB".
#include "FuzzHilfe.h"

#include "voba/common/FeldSchluessel.h"

#include <optional>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

// The key of a text "id/usb.form.row", or nothing.
std::optional<FeldSchluessel> lies(std::string_view text) {
    std::size_t const punkt2 = text.rfind('.');
    if (punkt2 == std::string_view::npos) return std::nullopt;
    std::size_t const punkt1 = text.rfind('.', punkt2 == 0 ? 0 : punkt2 - 1);
    if (punkt1 == std::string_view::npos || punkt1 == punkt2) return std::nullopt;
    std::size_t const strich = text.rfind('/', punkt1);
    if (strich == std::string_view::npos) return std::nullopt;
    auto const usb = voba::fuzz::zahl<std::uint32_t>(text.substr(strich + 1, punkt1 - strich - 1));
    auto const form = voba::fuzz::zahl<std::uint32_t>(text.substr(punkt1 + 1, punkt2 - punkt1 - 1));
    auto const zeile = voba::fuzz::zahl<std::uint32_t>(text.substr(punkt2 + 1));
    if (!usb || !form || !zeile) return std::nullopt;
    return FeldSchluessel(*usb, VobaString(std::string(text.substr(0, strich))), *form, *zeile);
}

void pruefePaar(FeldSchluessel const& a, FeldSchluessel const& b) {
    bool const gleich = a == b;
    pruefe(gleich == (b == a), "equality is symmetric");
    pruefe(gleich == (!(a < b) && !(b < a)), "equal keys are those that neither orders first");
    pruefe(!(a < b && b < a), "the order is antisymmetric");
    if (gleich) pruefe(a(a) == b(b), "equal keys hash alike");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<FeldSchluessel> schluessel;
    for (VobaString const& zeile : voba::fuzz::zeilen(daten, groesse, 16)) {
        std::optional<FeldSchluessel> const gelesen = lies(zeile);
        if (!gelesen) continue;
        FeldSchluessel const& key = *gelesen;
        std::optional<FeldSchluessel> const wieder = lies(key.toString());
        pruefe(wieder && *wieder == key && wieder->usb == key.usb, "a key's text reads back as the key");
        pruefe(!(key < key) && key == key, "a key equals itself");
        FeldSchluessel ohneUsb(key);
        if (key.usb == 0) ohneUsb.usb = FeldSchluessel::OHNE_USB;
        if (key.usb == FeldSchluessel::OHNE_USB) ohneUsb.usb = 0;
        pruefePaar(key, ohneUsb);
        pruefe(key == ohneUsb, "USB 0 and 0xFFFFFFFF are the same key");
        schluessel.push_back(key);
        schluessel.push_back(ohneUsb);
    }
    for (auto const& a : schluessel) {
        for (auto const& b : schluessel) {
            pruefePaar(a, b);
            for (auto const& c : schluessel) {
                if (a < b && b < c) pruefe(a < c, "the order is transitive");
            }
        }
    }
    return 0;
}
