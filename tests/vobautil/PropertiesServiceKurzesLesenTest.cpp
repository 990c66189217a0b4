// A read may return fewer bytes than asked for, and fewer than the file
// holds: Linux returns at most 0x7ffff000 bytes from one read. This test
// program's read returns at most a few bytes while a test asks it to, so
// that a load has to read on to the file's end.
#include "support/TempHome.h"
#include "vobautil/PropertiesService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

using voba::VobaString;

namespace {

// 0 reads as asked.
std::atomic<std::size_t> hoechstensJeLesen{0};

}  // namespace

extern "C" ssize_t read(int deskriptor, void* puffer, std::size_t anzahl) {
    std::size_t const grenze = hoechstensJeLesen.load();
    if (grenze != 0 && anzahl > grenze) anzahl = grenze;
    return ::syscall(SYS_read, deskriptor, puffer, anzahl);
}

namespace {

// Reads return at most that many bytes while the object lives.
class KurzesLesen {
public:
    explicit KurzesLesen(std::size_t bytes) { hoechstensJeLesen = bytes; }
    KurzesLesen(KurzesLesen const&) = delete;
    KurzesLesen& operator=(KurzesLesen const&) = delete;
    ~KurzesLesen() { hoechstensJeLesen = 0; }
};

}  // namespace

TEST(PropertiesServiceKurzesLesen, ALoadReadsPastShortReadsToTheEndAndASaveKeepsTheTail) {
    voba::test::TempHome const home;
    std::string inhalt = "[A]\nHEAD=1\n";
    for (int nummer = 0; nummer < 2000; ++nummer) inhalt += "k" + std::to_string(nummer) + "=" + std::to_string(nummer) + "\n";
    inhalt += "END=tail\n";
    for (std::size_t const bytes : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        home.schreibe("vk.ini", inhalt);
        PropertiesService service;
        VobaString handle;
        {
            KurzesLesen const kurz(bytes);
            handle = service.load("vk.ini");
        }
        ASSERT_EQ(handle, "vk.ini") << bytes;
        EXPECT_EQ(service.getAll(handle).size(), 2002u) << bytes;
        EXPECT_EQ(service.get(handle, "A.END"), "tail") << bytes;
        ASSERT_TRUE(service.set(handle, "A.X", "1")) << bytes;
        ASSERT_TRUE(service.save(handle)) << bytes;
        PropertiesService wieder;
        VobaString const neu = wieder.load("vk.ini");
        EXPECT_EQ(wieder.get(neu, "A.END"), "tail") << bytes;
        EXPECT_EQ(wieder.get(neu, "A.k1999"), "1999") << bytes;
        EXPECT_EQ(wieder.getAll(neu).size(), 2003u) << bytes;
    }
}
