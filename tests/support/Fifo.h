// A named pipe for tests of functions that open a path they are given: the
// function must refuse it at once. A call that waits on the pipe instead is
// let go after a while, so that the test fails rather than hangs.
#pragma once

#include <filesystem>
#include <functional>

namespace voba::test {

// Makes a named pipe at the path (the test fails when it cannot).
void macheFifo(std::filesystem::path const& pfad);

// Runs the call and tells whether it returned by itself, without anyone at
// the other end of the pipe. Otherwise the pipe gets a reader and a writer
// that leaves at once, which lets a waiting open and read go on, and the
// answer is false once the call has returned.
bool kehrtOhneGegenstelleZurueck(std::filesystem::path const& fifo, std::function<void()> const& aufruf);

}  // namespace voba::test
