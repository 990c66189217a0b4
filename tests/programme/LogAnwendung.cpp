// An application that configures log4cxx itself, before or after the utility
// library's first logger, and writes lines of its own between those of the
// library. The arguments are how it configures ("basis": log4cxx's basic
// configuration on standard output, the root level left at its default;
// "eigene": its own appender on standard error and the root level INFO;
// "keine": nothing) and when ("vorher" or "nachher").
#include "vobautil/Logger.h"

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include <string>

namespace {

void konfiguriere(std::string const& art) {
    auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("[app] %p %c - %m%n"));
    if (art == "basis") {
        log4cxx::BasicConfigurator::configure(layout);
    } else if (art == "eigene") {
        auto root = log4cxx::Logger::getRootLogger();
        root->addAppender(std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemErr()));
        root->setLevel(log4cxx::Level::getInfo());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::string const art = argv[1];
    bool const vorher = std::string(argv[2]) == "vorher";
    bool const konfiguriert = art != "keine";
    if (vorher) konfiguriere(art);

    log4cxx::Log4cxx* bibliothek = Logger::getInstance("voba.test.Anwendung");
    if (bibliothek == nullptr) return 4;
    bibliothek->debug("Bibliothek Debug 1");
    bibliothek->warn("Bibliothek warnt 1");

    if (!vorher) konfiguriere(art);

    log4cxx::LoggerPtr anwendung = log4cxx::Logger::getLogger("app.Haupt");
    if (konfiguriert) {
        anwendung->debug("Anwendung Debug");
        anwendung->info("Anwendung Info");
    }
    bibliothek->debug("Bibliothek Debug 2");
    bibliothek->warn("Bibliothek warnt 2");
    log4cxx::Log4cxx* zweite = Logger::getInstance("vobabasis.test.Anwendung");
    if (zweite == nullptr) return 4;
    zweite->info("Zweite Wurzel Info");
    zweite->error("Zweite Wurzel Fehler");
    if (konfiguriert) {
        anwendung->info("Wurzel " + log4cxx::Logger::getRootLogger()->getLevel()->toString());
    }
    return 0;
}
