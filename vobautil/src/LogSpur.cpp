#include "vobautil/LogSpur.h"

void logZeile(log4cxx::Log4cxx* logger, LogLevel level, voba::VobaString const& text) {
    if (!logAktiv(logger, level)) return;
    switch (level) {
        case LogLevel::Debug: logger->debug(text); break;
        case LogLevel::Info: logger->info(text); break;
        case LogLevel::Warn: logger->warn(text); break;
        case LogLevel::Error: logger->error(text); break;
        case LogLevel::Off: break;
    }
}

// The texts of plain strings are built only when their line is written.
void logZeile(log4cxx::Log4cxx* logger, LogLevel level, char const* text) {
    if (logAktiv(logger, level)) logZeile(logger, level, voba::VobaString(text != nullptr ? text : ""));
}

void logSpurBeginn(log4cxx::Log4cxx* logger, SpurArt art, char const* name) {
    if (logAktiv(logger, LogLevel::Debug)) logSpurBeginn(logger, art, voba::VobaString(name != nullptr ? name : ""));
}

void logSpurEnde(log4cxx::Log4cxx* logger, SpurArt art, char const* name) {
    if (logAktiv(logger, LogLevel::Debug)) logSpurEnde(logger, art, voba::VobaString(name != nullptr ? name : ""));
}

void logSpurBeginn(log4cxx::Log4cxx* logger, SpurArt art, voba::VobaString const& name) {
    if (!logAktiv(logger, LogLevel::Debug)) return;
    switch (art) {
        case SpurArt::Methode: logger->beginMethod(name); break;
        case SpurArt::Konstruktor: logger->beginConstruct(name); break;
        case SpurArt::Destruktor: logger->beginDestruct(name); break;
    }
}

void logSpurEnde(log4cxx::Log4cxx* logger, SpurArt art, voba::VobaString const& name) {
    if (!logAktiv(logger, LogLevel::Debug)) return;
    switch (art) {
        case SpurArt::Methode: logger->endMethod(name); break;
        case SpurArt::Konstruktor: logger->endConstruct(name); break;
        case SpurArt::Destruktor: logger->endDestruct(name); break;
    }
}

LogSpur::LogSpur(log4cxx::Log4cxx* logger, voba::VobaString name, SpurArt art)
    : logger(logAktiv(logger, LogLevel::Debug) ? logger : nullptr), art(art) {
    if (this->logger == nullptr) return;
    this->name.emplace(std::move(name));
    logSpurBeginn(this->logger, art, *this->name);
}

void LogSpur::beginne(char const* name) {
    this->name.emplace(name != nullptr ? name : "");
    logSpurBeginn(logger, art, *this->name);
}
