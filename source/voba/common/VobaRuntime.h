// The library's process-wide runtime object. It is made on first use and
// owned by the object registry, which deletes it at its clean-up; nobody
// else deletes it. Its one service is the operating mode of "tdf.dii".
#pragma once

namespace log4cxx {
class Log4cxx;
}

namespace voba::common {

class VobaRuntime {
public:
    // The runtime object, made and registered under "voba.common.VobaRuntime"
    // on the first call; never null.
    static VobaRuntime* getRuntime();

    VobaRuntime(VobaRuntime const&) = delete;
    VobaRuntime& operator=(VobaRuntime const&) = delete;
    virtual ~VobaRuntime();

    // 1, 2 or 3: "VOBA.Betriebsmodus" when it is one of these, else 1 when
    // "DUMP.ClearingStelle" is true, else 2.
    int getBetriebsModus() const;

private:
    VobaRuntime();

    log4cxx::Log4cxx* logger;
};

}  // namespace voba::common
