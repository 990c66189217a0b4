// Where the build put the plug-in libraries that tests load, and the
// plug-in directory it configured as the library's default. The texts are
// static; the caller keeps nothing to release.
#pragma once

namespace voba::test {

// The build's plug-in directory, which holds the sample plug-in
// (income-tax declaration 2024), and the sample plug-in's library file.
char const* getBeispielPluginVerzeichnis();
char const* getBeispielPluginDatei();

// A library in the shape of a plug-in that exports no registration function.
char const* getPluginOhneRegistrierung();

// The directory the library looks in when neither vk.ini nor the
// environment names one.
char const* getStandardPluginVerzeichnis();

}  // namespace voba::test
