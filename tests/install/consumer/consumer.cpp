// Builds against the installed library through the umbrella header.
#include <vobabasis.h>

#include <cstdio>

int main() {
    Veranlagungszeitraum const zeitraum(2009, "YYYY");
    bool const ok = zeitraum.getJahr() == 2009 && Unterfallart("10") == voba::unterfallarten::EST;
    std::puts(ok ? "consumer ok" : "consumer failed");
    return ok ? 0 : 1;
}
