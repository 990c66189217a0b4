// The library's log target when no configuration file is found: formatted
// lines written to standard error as the UTF-8 that log4cxx holds, whatever
// C locale the program runs with (log4cxx's console appender would recode
// them for the "C" locale and turn every umlaut into '?'). It stands in for
// the application's configuration: a line that any other appender receives
// (one of the logger's own or, through additivity, one of its ancestors')
// is not written again here.
#pragma once

#include <log4cxx/appenderskeleton.h>

// log4cxx's object macros expect to be expanded inside its namespace.
namespace log4cxx::vobastderr {

class StandardFehlerAppender : public AppenderSkeleton {
public:
    DECLARE_LOG4CXX_OBJECT(StandardFehlerAppender)
    BEGIN_LOG4CXX_CAST_MAP()
    LOG4CXX_CAST_ENTRY(StandardFehlerAppender)
    LOG4CXX_CAST_ENTRY_CHAIN(AppenderSkeleton)
    END_LOG4CXX_CAST_MAP()

    void close() override {}
    bool requiresLayout() const override { return true; }

protected:
    void append(spi::LoggingEventPtr const& event, helpers::Pool& pool) override;
};

}  // namespace log4cxx::vobastderr
