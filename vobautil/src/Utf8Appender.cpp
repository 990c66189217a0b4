#include "Utf8Appender.h"

#include <log4cxx/consoleappender.h>
#include <log4cxx/helpers/bytebuffer.h>
#include <log4cxx/helpers/charsetencoder.h>
#include <log4cxx/helpers/outputstream.h>
#include <log4cxx/helpers/outputstreamwriter.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/spi/appenderattachable.h>
#include <log4cxx/writerappender.h>

#include <cstdio>
#include <memory>
#include <set>

// log4cxx's object macros expect to be expanded inside its namespace.
namespace log4cxx::vobautf8 {

// Standard output or standard error as a byte stream: log4cxx's own console
// writers recode for the C locale whatever encoding the appender names.
class KonsolenStrom : public helpers::OutputStream {
public:
    explicit KonsolenStrom(std::FILE* ziel) : ziel(ziel) {}

    void close(helpers::Pool&) override {}
    void flush(helpers::Pool&) override { std::fflush(ziel); }
    void write(helpers::ByteBuffer& bytes, helpers::Pool&) override {
        std::fwrite(bytes.current(), 1, bytes.remaining(), ziel);
        bytes.position(bytes.limit());
    }

private:
    std::FILE* ziel;
};

}  // namespace log4cxx::vobautf8

namespace vobautil::detail {

namespace {

void schreibeUtf8(log4cxx::AppenderList const& appender, std::set<log4cxx::Appender const*>& gesehen) {
    for (log4cxx::AppenderPtr const& eines : appender) {
        if (eines == nullptr || !gesehen.insert(eines.get()).second) continue;
        if (auto const haelt = std::dynamic_pointer_cast<log4cxx::spi::AppenderAttachable>(eines)) {
            schreibeUtf8(haelt->getAllAppenders(), gesehen);
        }
        auto const schreiber = std::dynamic_pointer_cast<log4cxx::WriterAppender>(eines);
        if (schreiber == nullptr || !schreiber->getEncoding().empty()) continue;
        schreiber->setEncoding(LOG4CXX_STR("UTF-8"));
        if (auto const konsole = std::dynamic_pointer_cast<log4cxx::ConsoleAppender>(eines)) {
            bool const ausgabe = konsole->getTarget() == log4cxx::ConsoleAppender::getSystemOut();
            log4cxx::helpers::OutputStreamPtr strom =
                std::make_shared<log4cxx::vobautf8::KonsolenStrom>(ausgabe ? stdout : stderr);
            log4cxx::helpers::CharsetEncoderPtr utf8 = log4cxx::helpers::CharsetEncoder::getUTF8Encoder();
            konsole->setWriter(std::make_shared<log4cxx::helpers::OutputStreamWriter>(strom, utf8));
        } else {
            // Opens its file anew with the encoding; nothing has been written yet.
            log4cxx::helpers::Pool pool;
            schreiber->activateOptions(pool);
        }
    }
}

}  // namespace

void schreibeUtf8() {
    std::set<log4cxx::Appender const*> gesehen;
    schreibeUtf8(log4cxx::Logger::getRootLogger()->getAllAppenders(), gesehen);
    for (log4cxx::LoggerPtr const& logger : log4cxx::LogManager::getCurrentLoggers()) {
        schreibeUtf8(logger->getAllAppenders(), gesehen);
    }
}

}  // namespace vobautil::detail
