// The trace bracket and the log line of the library's operations. Both test
// the logger and its level themselves, so a caller writes neither the null
// test nor the level test again, and a text handed over as a function is
// built only when its line is written.
//
//     LogSpur const spur(logger, "getWert");            // "Beginn Methode getWert" ... "Ende Methode getWert"
//     logZeile(logger, LogLevel::Debug, [&] { return "Schlüssel " + text; });
#pragma once

#include "vobautil/Logger.h"

#include <concepts>
#include <optional>
#include <utility>

enum class SpurArt { Methode, Konstruktor, Destruktor };

// Whether the logger is there and writes the level. Inline, so that a
// trace whose level is off costs a null test and the logger's cached level.
inline bool logAktiv(log4cxx::Log4cxx* logger, LogLevel level) {
    if (logger == nullptr) return false;
    switch (level) {
        case LogLevel::Debug: return logger->isDebugEnabled();
        case LogLevel::Info: return logger->isInfoEnabled();
        case LogLevel::Warn: return logger->isWarnEnabled();
        case LogLevel::Error: return logger->isErrorEnabled();
        case LogLevel::Off: return false;
    }
    return false;
}

// Writes one line at the level when the logger is there and writes that
// level; `LogLevel::Off` writes nothing.
void logZeile(log4cxx::Log4cxx* logger, LogLevel level, voba::VobaString const& text);
void logZeile(log4cxx::Log4cxx* logger, LogLevel level, char const* text);

template <std::invocable Text>
void logZeile(log4cxx::Log4cxx* logger, LogLevel level, Text&& text) {
    if (logAktiv(logger, level)) logZeile(logger, level, voba::VobaString(std::forward<Text>(text)()));
}

// One begin or end line of a trace, at debug level, for the few traces
// whose two lines are not one bracket around a scope.
void logSpurBeginn(log4cxx::Log4cxx* logger, SpurArt art, voba::VobaString const& name);
void logSpurEnde(log4cxx::Log4cxx* logger, SpurArt art, voba::VobaString const& name);
void logSpurBeginn(log4cxx::Log4cxx* logger, SpurArt art, char const* name);
void logSpurEnde(log4cxx::Log4cxx* logger, SpurArt art, char const* name);

template <std::invocable Name>
void logSpurBeginn(log4cxx::Log4cxx* logger, SpurArt art, Name&& name) {
    if (logAktiv(logger, LogLevel::Debug)) logSpurBeginn(logger, art, voba::VobaString(std::forward<Name>(name)()));
}

template <std::invocable Name>
void logSpurEnde(log4cxx::Log4cxx* logger, SpurArt art, Name&& name) {
    if (logAktiv(logger, LogLevel::Debug)) logSpurEnde(logger, art, voba::VobaString(std::forward<Name>(name)()));
}

// Writes the begin line of a method, constructor or destructor when it is
// made and the end line when it goes out of scope, at debug level. The
// logger may be null; it belongs to the utility library.
class LogSpur {
public:
    LogSpur(log4cxx::Log4cxx* logger, voba::VobaString name, SpurArt art = SpurArt::Methode);
    LogSpur(log4cxx::Log4cxx* logger, char const* name, SpurArt art = SpurArt::Methode)
        : logger(logAktiv(logger, LogLevel::Debug) ? logger : nullptr), art(art) {
        if (this->logger != nullptr) beginne(name);
    }

    template <std::invocable Name>
    LogSpur(log4cxx::Log4cxx* logger, Name&& name, SpurArt art = SpurArt::Methode)
        : logger(logAktiv(logger, LogLevel::Debug) ? logger : nullptr), art(art) {
        if (this->logger != nullptr) {
            this->name.emplace(std::forward<Name>(name)());
            logSpurBeginn(this->logger, art, *this->name);
        }
    }

    LogSpur(LogSpur const&) = delete;
    LogSpur& operator=(LogSpur const&) = delete;
    ~LogSpur() {
        if (logger != nullptr) logSpurEnde(logger, art, *name);
    }

private:
    void beginne(char const* name);

    // Null when debug lines were off at the start: then the trace writes nothing.
    log4cxx::Log4cxx* logger;
    // Made only for a trace that writes, so a trace that is off builds no text.
    std::optional<voba::VobaString> name;
    SpurArt art;
};
