#include "StandardFehlerAppender.h"

#include <log4cxx/layout.h>
#include <log4cxx/spi/loggingevent.h>

#include <cstdio>

namespace log4cxx::vobastderr {

IMPLEMENT_LOG4CXX_OBJECT(StandardFehlerAppender)

void StandardFehlerAppender::append(spi::LoggingEventPtr const& event, helpers::Pool& pool) {
    LogString zeile;
    getLayout()->format(zeile, event, pool);
    std::fwrite(zeile.data(), 1, zeile.size(), stderr);
    std::fflush(stderr);
}

}  // namespace log4cxx::vobastderr
