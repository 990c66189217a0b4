#include "legacy/VkUti.h"

log4cxx::Log4cxx* getLogger() { return Logger::getInstance(vobabasis::vkUtiKategorie); }

int utiCheckSum() { return 0; }

int utiControlSum() { return 0; }

void DisplayDeveloper() {}
