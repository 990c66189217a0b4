// Writes one info line through the utility library's logger, which sets up
// logging from the configuration of its environment: the arguments are the
// category, the text (ISO-8859-15 bytes) and the locale to run in.
#include "vobautil/Logger.h"

#include <clocale>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    if (std::setlocale(LC_ALL, argv[3]) == nullptr) return 3;
    log4cxx::Log4cxx* logger = Logger::getInstance(argv[1]);
    if (logger == nullptr) return 4;
    logger->info(argv[2]);
    return 0;
}
