// Changes into the directory that its first argument names, then loads the
// plug-ins. Prints the name by which the dynamic loader knows the plug-in
// library ("geladen als ...") and the plug-in directory it used
// ("Plugin-Verzeichnis ..."). A second argument names a directory to change
// into before any library is set up, after the dynamic loader has found
// them all.
#include "vobaplugin/VobaPluginLader.h"
#include "vobaplugin/VobaPluginManager.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

bool vorDenBibliothekenGescheitert = false;

void wechsleVorDenBibliotheken(int argc, char** argv, char**) {
    if (argc == 3) vorDenBibliothekenGescheitert = ::chdir(argv[2]) != 0;
}

// The dynamic loader runs a program's pre-initialisation functions before
// the initialisation of any library.
__attribute__((section(".preinit_array"), used)) void (*const vorDenBibliotheken)(int, char**, char**) =
    wechsleVorDenBibliotheken;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    if (vorDenBibliothekenGescheitert) return 3;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&VobaPluginLader::getPluginVerzeichnis), &info) == 0 ||
        info.dli_fname == nullptr) {
        return 4;
    }
    if (::chdir(argv[1]) != 0) return 5;
    VobaPluginManager::getInstanz(nullptr);
    std::printf("geladen als %s\nPlugin-Verzeichnis %s\n", info.dli_fname,
                std::string(VobaPluginLader::getPluginVerzeichnis()).c_str());
    return 0;
}
