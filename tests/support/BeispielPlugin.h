// Loads the sample plug-in of the build (income-tax declaration 2024) into
// the test process: the plug-in manager is pointed at the build's plug-in
// directory through "vk.ini" of a temporary home. It must run before
// anything in the process reaches the extension manager; a test program
// does so by registering `BeispielPluginUmgebung` as a global environment.
#pragma once

#include <gtest/gtest.h>

namespace voba::test {

class BeispielPluginUmgebung : public ::testing::Environment {
public:
    void SetUp() override;
};

}  // namespace voba::test
