// Where the build put the plug-in libraries that tests load, the plug-in
// directory it configured as the library's default, and the files it makes. The texts are
// static; the caller keeps nothing to release.
#pragma once

namespace voba::test {

// The build's plug-in directory, which holds the sample plug-in
// (income-tax declaration 2024), the sample plug-in's library file (the
// link that the loader takes), and the version, in four parts, that the
// name of the file it leads to carries.
char const* getBeispielPluginVerzeichnis();
char const* getBeispielPluginDatei();
char const* getBeispielPluginVersion();

// The sample plug-in's print template (income-tax declaration 2024) in the sources.
char const* getBeispielVorlage();

// The file names of the client's component libraries that the build makes,
// joined by "|".
char const* getKomponentenBibliotheken();

// A library in the shape of a plug-in that exports no registration function.
char const* getPluginOhneRegistrierung();

// A library in the shape of a plug-in whose registration throws "kaputt"
// (an int when its file name holds "zahl").
char const* getPluginDasWirft();

// A library that prints "gepflanzt" on standard output as soon as it is loaded.
char const* getGepflanztesPlugin();

// A program that writes one info line through the logger, set up from the
// configuration of its environment; its arguments are the category, the
// text and the locale to run in.
char const* getLogZeilenProgramm();

// A program that configures log4cxx itself before or after the logger's
// first use (tests/programme/LogAnwendung.cpp says how).
char const* getLogAnwendungsProgramm();

// A program that changes into the directory its argument names and then
// loads the plug-ins (tests/programme/Verzeichniswechsel.cpp says what it
// prints).
char const* getVerzeichniswechselProgramm();

// The build's plug-in library by the name the dynamic loader looks for.
char const* getPluginBibliothek();

// The directory the library looks in when neither vk.ini nor the
// environment names one: the one beside the build's plug-in library as an
// installation places it.
char const* getStandardPluginVerzeichnis();

}  // namespace voba::test
