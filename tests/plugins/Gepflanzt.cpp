// A library that says on standard output that it was loaded, as soon as it
// is: a plug-in that must never be loaded shows itself whether or not it
// registers.
#include <cstdio>

namespace {

__attribute__((constructor)) void meldeGeladen() { std::puts("gepflanzt"); }

}  // namespace
