// Loads like a plug-in whose registration throws: a standard exception with
// the text "kaputt", or an int when its file name holds "zahl".
#include "vobaplugin/VobaPluginSchnittstelle.h"

#include <cstring>
#include <stdexcept>

extern "C" VobaPluginV1* vobaPluginRegistrieren(char const* bibliotheksDatei) {
    if (std::strstr(bibliotheksDatei, "zahl") != nullptr) throw 42;
    throw std::runtime_error("kaputt");
}
