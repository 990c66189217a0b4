#include "support/PluginPfade.h"

namespace voba::test {

char const* getBeispielPluginVerzeichnis() { return VOBA_BEISPIEL_PLUGIN_DIR; }
char const* getBeispielPluginDatei() { return VOBA_BEISPIEL_PLUGIN; }
char const* getBeispielPluginVersion() { return VOBA_BEISPIEL_PLUGIN_VERSION; }
char const* getBeispielVorlage() { return VOBA_BEISPIEL_VORLAGE; }
char const* getKomponentenBibliotheken() { return VOBA_KOMPONENTEN_BIBLIOTHEKEN; }
char const* getPluginOhneRegistrierung() { return VOBA_PLUGIN_OHNE_REGISTRIERUNG; }
char const* getPluginDasWirft() { return VOBA_PLUGIN_WIRFT; }
char const* getGepflanztesPlugin() { return VOBA_PLUGIN_GEPFLANZT; }
char const* getLogZeilenProgramm() { return VOBA_LOG_ZEILE; }
char const* getLogAnwendungsProgramm() { return VOBA_LOG_ANWENDUNG; }
char const* getVerzeichniswechselProgramm() { return VOBA_VERZEICHNISWECHSEL; }
char const* getPluginBibliothek() { return VOBA_PLUGIN_BIBLIOTHEK; }
char const* getStandardPluginVerzeichnis() { return VOBA_STANDARD_PLUGIN_DIR; }

}  // namespace voba::test
