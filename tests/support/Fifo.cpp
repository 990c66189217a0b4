#include "support/Fifo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace voba::test {

namespace {

// Far beyond what opening and refusing a pipe takes.
constexpr std::chrono::seconds geduld{10};

}  // namespace

void macheFifo(std::filesystem::path const& pfad) { ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0) << pfad; }

bool kehrtOhneGegenstelleZurueck(std::filesystem::path const& fifo, std::function<void()> const& aufruf) {
    std::promise<void> fertig;
    std::future<void> ende = fertig.get_future();
    std::thread faden([&] {
        aufruf();
        fertig.set_value();
    });
    bool const vonSelbst = ende.wait_for(geduld) == std::future_status::ready;
    int leser = -1;
    if (!vonSelbst) {
        // The reader stays until the call is done: a writer let go must not
        // find the pipe without one.
        leser = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        int const schreiber = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (schreiber >= 0) ::close(schreiber);
    }
    faden.join();
    if (leser >= 0) ::close(leser);
    return vonSelbst;
}

}  // namespace voba::test
