#include "vobautil/LogSpur.h"

bool logAktiv(log4cxx::Log4cxx* logger, LogLevel level) {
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

LogSpur::LogSpur(log4cxx::Log4cxx* logger, voba::VobaString name, SpurArt art)
    : logger(aktiv(logger) ? logger : nullptr), name(std::move(name)), art(art) {
    if (this->logger != nullptr) beginne();
}

bool LogSpur::aktiv(log4cxx::Log4cxx* logger) { return logAktiv(logger, LogLevel::Debug); }

void LogSpur::beginne() {
    switch (art) {
        case SpurArt::Methode: logger->beginMethod(name); break;
        case SpurArt::Konstruktor: logger->beginConstruct(name); break;
        case SpurArt::Destruktor: logger->beginDestruct(name); break;
    }
}

LogSpur::~LogSpur() {
    if (logger == nullptr) return;
    switch (art) {
        case SpurArt::Methode: logger->endMethod(name); break;
        case SpurArt::Konstruktor: logger->endConstruct(name); break;
        case SpurArt::Destruktor: logger->endDestruct(name); break;
    }
}
