#include "StandardFehlerAppender.h"

#include <log4cxx/layout.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/spi/loggingevent.h>

#include <cstdio>

namespace log4cxx::vobastderr {

IMPLEMENT_LOG4CXX_OBJECT(StandardFehlerAppender)

namespace {

// Whether an appender other than this kind receives the lines of the logger,
// walking up its ancestors as far as additivity carries a line.
bool empfaengtAnderer(LoggerPtr logger) {
    for (; logger != nullptr; logger = logger->getParent()) {
        for (AppenderPtr const& appender : logger->getAllAppenders()) {
            if (dynamic_cast<StandardFehlerAppender const*>(appender.get()) == nullptr) return true;
        }
        if (!logger->getAdditivity()) break;
    }
    return false;
}

}  // namespace

void StandardFehlerAppender::append(spi::LoggingEventPtr const& event, helpers::Pool& pool) {
    if (empfaengtAnderer(LogManager::existsLS(event->getLoggerName()))) return;
    LogString zeile;
    getLayout()->format(zeile, event, pool);
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
    std::fflush(stderr);
}

}  // namespace log4cxx::vobastderr
