#include "support/Umgebungsvariable.h"

#include <cstdlib>
#include <utility>

namespace voba::test {

Umgebungsvariable::Umgebungsvariable(std::string name) : name(std::move(name)) {
    if (char const* wert = std::getenv(this->name.c_str())) vorher = wert;
}

Umgebungsvariable::~Umgebungsvariable() {
    if (vorher) {
        setze(*vorher);
    } else {
        entferne();
    }
}

void Umgebungsvariable::setze(std::string const& wert) const { setenv(name.c_str(), wert.c_str(), 1); }

void Umgebungsvariable::entferne() const { unsetenv(name.c_str()); }

}  // namespace voba::test
