#include "vobautil/LogCapture.h"

#include "Latin9Utf8.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

using voba::VobaString;

namespace {

LogLevel logLevelOf(log4cxx::LevelPtr const& level) {
    int const value = level->toInt();
    if (value >= log4cxx::Level::ERROR_INT) return LogLevel::Error;
    if (value >= log4cxx::Level::WARN_INT) return LogLevel::Warn;
    if (value >= log4cxx::Level::INFO_INT) return LogLevel::Info;
    return LogLevel::Debug;
}

log4cxx::LevelPtr levelPtrOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return log4cxx::Level::getDebug();
        case LogLevel::Info: return log4cxx::Level::getInfo();
        case LogLevel::Warn: return log4cxx::Level::getWarn();
        case LogLevel::Error: return log4cxx::Level::getError();
        case LogLevel::Off: return log4cxx::Level::getOff();
    }
    return log4cxx::Level::getOff();
}

}  // namespace

// log4cxx's object macros expect to be expanded inside its namespace.
namespace log4cxx::vobacapture {

class CaptureAppender : public AppenderSkeleton {
public:
    DECLARE_LOG4CXX_OBJECT(CaptureAppender)
    BEGIN_LOG4CXX_CAST_MAP()
    LOG4CXX_CAST_ENTRY(CaptureAppender)
    LOG4CXX_CAST_ENTRY_CHAIN(AppenderSkeleton)
    END_LOG4CXX_CAST_MAP()

    std::vector<LogZeile> zeilen;

    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(spi::LoggingEventPtr const& event, helpers::Pool&) override {
        zeilen.push_back({logLevelOf(event->getLevel()), vobautil::detail::utf8ToLatin9(event->getLoggerName()),
                          vobautil::detail::utf8ToLatin9(event->getMessage())});
    }
};

IMPLEMENT_LOG4CXX_OBJECT(CaptureAppender)

}  // namespace log4cxx::vobacapture

using log4cxx::vobacapture::CaptureAppender;

struct LogCapture::Impl {
    log4cxx::LoggerPtr logger;
    log4cxx::LevelPtr vorherigerLevel;
    std::shared_ptr<CaptureAppender> appender;
};

LogCapture::LogCapture(VobaString const& kategorie, LogLevel level) : impl(std::make_unique<Impl>()) {
    Logger::getInstance(kategorie);  // sets up the logging system
    impl->logger = log4cxx::Logger::getLogger(vobautil::detail::latin9ToUtf8(kategorie));
    impl->vorherigerLevel = impl->logger->getLevel();
    impl->appender = std::make_shared<CaptureAppender>();
    impl->logger->addAppender(impl->appender);
    impl->logger->setLevel(levelPtrOf(level));
}

LogCapture::~LogCapture() {
    impl->logger->removeAppender(impl->appender);
    impl->logger->setLevel(impl->vorherigerLevel);
}

std::vector<LogZeile> const& LogCapture::getZeilen() const { return impl->appender->zeilen; }

std::vector<VobaString> LogCapture::getTexte(LogLevel level) const {
    std::vector<VobaString> texte;
    for (auto const& zeile : impl->appender->zeilen) {
        if (zeile.level == level) texte.push_back(zeile.text);
    }
    return texte;
}

bool LogCapture::enthaelt(VobaString const& text) const {
    for (auto const& zeile : impl->appender->zeilen) {
        if (zeile.text == text) return true;
    }
    return false;
}

void LogCapture::leeren() { impl->appender->zeilen.clear(); }
