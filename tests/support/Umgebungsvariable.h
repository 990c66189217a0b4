// One environment variable changed for the lifetime of a scope: the object
// notes the value it found and puts it back (or removes the variable again)
// when it goes.
#pragma once

#include <optional>
#include <string>

namespace voba::test {

class Umgebungsvariable {
public:
    explicit Umgebungsvariable(std::string name);
    Umgebungsvariable(Umgebungsvariable const&) = delete;
    Umgebungsvariable& operator=(Umgebungsvariable const&) = delete;
    ~Umgebungsvariable();

    void setze(std::string const& wert) const;
    void entferne() const;

private:
    std::string name;
    std::optional<std::string> vorher;
};

}  // namespace voba::test
