// Every test of this program runs with the sample plug-in loaded.
#include "support/BeispielPlugin.h"

namespace {

[[maybe_unused]] auto* const umgebung = ::testing::AddGlobalTestEnvironment(new voba::test::BeispielPluginUmgebung());

}  // namespace
