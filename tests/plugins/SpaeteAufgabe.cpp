// A library without dependencies on the project that runs one task of the
// test program at process exit, after the project's libraries have torn
// down their objects: linked after them, it is set up before them and so
// its exit handler runs after theirs.
#include <cstdlib>

namespace {

using Aufgabe = void (*)();
Aufgabe aufgabe = nullptr;

void fuehreAus() {
    if (aufgabe != nullptr) aufgabe();
}

__attribute__((constructor)) void registriere() { std::atexit(fuehreAus); }

}  // namespace

extern "C" void setzeSpaeteAufgabe(Aufgabe neu) { aufgabe = neu; }
