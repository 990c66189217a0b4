#include "support/BeispielPlugin.h"

#include "support/PluginPfade.h"
#include "support/TempHome.h"
#include "vobaplugin/VobaPluginManager.h"

#include <string>

namespace voba::test {

void BeispielPluginUmgebung::SetUp() {
    TempHome const home;
    home.schreibe("vk.ini", std::string("[PLUGINS]\nVerzeichnis=") + getBeispielPluginVerzeichnis() + "\n");
    auto const plugins = VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins();
    ASSERT_EQ(plugins.size(), 1U) << "sample plug-in not loaded from " << getBeispielPluginVerzeichnis();
}

}  // namespace voba::test
