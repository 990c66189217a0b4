#include "vobautil/Logger.h"

#include "Latin9Utf8.h"
#include "StandardFehlerAppender.h"
#include "Utf8Appender.h"
#include "vobautil/StringUtil.h"
#include "vobautil/SystemProperties.h"

#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/propertyconfigurator.h>
#include <log4cxx/xml/domconfigurator.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

using voba::VobaString;

namespace {

void configureFrom(std::string const& file) {
    if (endsWith(file, ".xml")) {
        log4cxx::xml::DOMConfigurator::configure(file);
    } else {
        log4cxx::PropertyConfigurator::configure(file);
    }
    vobautil::detail::schreibeUtf8();
}

// Configures log4cxx from the first configuration file found, once; false
// when there is none, and log4cxx's configuration then stays the
// application's.
bool configuredFromFile() {
    static bool const ausDatei = [] {
        char const* named = std::getenv("VOBA_LOG_CONFIG");
        if (named != nullptr && *named != '\0' && std::filesystem::is_regular_file(named)) {
            configureFrom(named);
            return true;
        }
        std::filesystem::path const home(getSystemPropertyVobaHome());
        for (char const* name : {"log4cxx.properties", "log4cxx.xml"}) {
            std::error_code error;
            if (std::filesystem::is_regular_file(home / name, error)) {
                configureFrom((home / name).string());
                return true;
            }
        }
        return false;
    }();
    return ausDatei;
}

// Without a configuration file, the top category of each category the
// library uses ("voba" of "voba.common.X") gets the level WARN, unless it
// has a level already, and the library's standard error appender, which
// writes a line only while no appender of the application receives it. The
// root logger, its level and its appenders stay the application's.
void setUpTopCategory(std::string const& kategorie) {
    if (configuredFromFile()) return;
    static std::mutex eingerichtetSperre;
    static auto* const eingerichtet = new std::set<std::string>();
    std::string const oben = kategorie.substr(0, kategorie.find('.'));
    std::lock_guard const sperre(eingerichtetSperre);
    if (!eingerichtet->insert(oben).second) return;
    static auto const appender = [] {
        auto neu = std::make_shared<log4cxx::vobastderr::StandardFehlerAppender>();
        neu->setName(LOG4CXX_STR("vobaStandardFehler"));
        neu->setLayout(std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%d %-5p %c - %m%n")));
        return neu;
    }();
    log4cxx::LoggerPtr const logger = log4cxx::Logger::getLogger(oben);
    if (logger->getLevel() == nullptr) logger->setLevel(log4cxx::Level::getWarn());
    logger->addAppender(appender);
}

log4cxx::LevelPtr levelOf(LogLevel level) {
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

namespace log4cxx {

struct Log4cxx::Impl {
    VobaString category;
    LoggerPtr logger;

    void write(LevelPtr const& level, VobaString const& text) const {
        if (logger->isEnabledFor(level)) {
            logger->forcedLogLS(level, vobautil::detail::latin9ToUtf8(text), spi::LocationInfo::getLocationUnavailable());
        }
    }
};

Log4cxx::Log4cxx(VobaString const& category) : impl(std::make_unique<Impl>()) {
    impl->category = category;
    impl->logger = log4cxx::Logger::getLogger(vobautil::detail::latin9ToUtf8(category));
    kern = impl->logger;
}

Log4cxx::~Log4cxx() = default;

VobaString const& Log4cxx::getCategory() const { return impl->category; }

// log4cxx's inline forms first test the threshold that the logger keeps of
// its effective level, so a level that is off costs no walk of the hierarchy.
bool Log4cxx::isDebugEnabled() const { return log4cxx::Logger::isDebugEnabledFor(kern); }
bool Log4cxx::isInfoEnabled() const { return log4cxx::Logger::isInfoEnabledFor(kern); }
bool Log4cxx::isWarnEnabled() const { return log4cxx::Logger::isWarnEnabledFor(kern); }
bool Log4cxx::isErrorEnabled() const { return log4cxx::Logger::isErrorEnabledFor(kern); }

void Log4cxx::debug(VobaString const& text) { impl->write(Level::getDebug(), text); }
void Log4cxx::info(VobaString const& text) { impl->write(Level::getInfo(), text); }
void Log4cxx::warn(VobaString const& text) { impl->write(Level::getWarn(), text); }
void Log4cxx::error(VobaString const& text) { impl->write(Level::getError(), text); }

void Log4cxx::beginMethod(VobaString const& name) { debug("Beginn Methode " + name); }
void Log4cxx::endMethod(VobaString const& name) { debug("Ende Methode " + name); }
void Log4cxx::beginConstruct(VobaString const& name) { debug("Beginn Konstruktor " + name); }
void Log4cxx::endConstruct(VobaString const& name) { debug("Ende Konstruktor " + name); }
void Log4cxx::beginDestruct(VobaString const& name) { debug("Beginn Destruktor " + name); }
void Log4cxx::endDestruct(VobaString const& name) { debug("Ende Destruktor " + name); }

void Log4cxx::vobaLog(VobaString const& text, short, VobaString const& text2, int) {
    info(text2.empty() ? text : text + ": " + text2);
}

void Log4cxx::vobaLog(char const* text, short level, char const* text2, int nummer) {
    vobaLog(VobaString(text != nullptr ? text : ""), level, VobaString(text2 != nullptr ? text2 : ""), nummer);
}

}  // namespace log4cxx

log4cxx::Log4cxx* Logger::getInstance(VobaString const& category) {
    // Loggers live as long as the process: callers keep them unreleased.
    static auto* const loggers = new std::map<VobaString, log4cxx::Log4cxx*>();
    auto const found = loggers->find(category);
    if (found != loggers->end()) return found->second;
    setUpTopCategory(vobautil::detail::latin9ToUtf8(category));
    auto* logger = new log4cxx::Log4cxx(category);
    loggers->emplace(category, logger);
    return logger;
}

void Logger::setLevel(VobaString const& category, LogLevel level) {
    std::string const kategorie = vobautil::detail::latin9ToUtf8(category);
    setUpTopCategory(kategorie);
    log4cxx::Logger::getLogger(kategorie)->setLevel(levelOf(level));
}
