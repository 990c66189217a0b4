// Records the lines that a category and the categories below it write while
// the capture lives, byte for byte as the library wrote them. The capture
// sets the category's threshold for its lifetime and restores it afterwards.
#pragma once

#include "vobautil/Logger.h"
#include "voba/common/VobaString.h"

#include <memory>
#include <vector>

struct LogZeile {
    LogLevel level;
    voba::VobaString kategorie;
    voba::VobaString text;
};

class LogCapture {
public:
    explicit LogCapture(voba::VobaString const& kategorie, LogLevel level = LogLevel::Debug);
    LogCapture(LogCapture const&) = delete;
    LogCapture& operator=(LogCapture const&) = delete;
    ~LogCapture();

    std::vector<LogZeile> const& getZeilen() const;
    // The texts of the lines of one level, in the order they were written.
    std::vector<voba::VobaString> getTexte(LogLevel level) const;
    bool enthaelt(voba::VobaString const& text) const;
    void leeren();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
