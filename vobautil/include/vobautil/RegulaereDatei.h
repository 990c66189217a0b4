// A regular file opened by the path a caller names. A named pipe, a device or
// a directory in its place is refused at once: opening does not wait for
// the other end of a pipe, which could hold the call for ever. The object
// owns the open file and closes it when it goes.
#pragma once

#include <chrono>
#include <cstddef>

#include <sys/types.h>

class RegulaereDatei {
public:
    // `flags` as for open(2): O_RDONLY, O_WRONLY | O_CREAT, O_APPEND ...; a
    // created file gets `rechte` less the umask. Nothing is emptied.
    RegulaereDatei(char const* pfad, int flags, mode_t rechte = 0666);
    RegulaereDatei(RegulaereDatei const&) = delete;
    RegulaereDatei& operator=(RegulaereDatei const&) = delete;
    ~RegulaereDatei();

    // False when the path cannot be opened or names no regular file.
    bool istOffen() const;
    // Whether the open file belongs to the calling user.
    bool gehoertAufrufer() const;
    // Takes the exclusive advisory lock of the file (flock(2)), which closing
    // releases. While another holds it, tries again each time a process
    // closes the file (seen through inotify; after short pauses where closes
    // are not seen), for at most `hoechstens` (0: one try); waiters of our
    // processes take turns, as at a blocking flock(2). The first wait leaves
    // the process one inotify instance, kept open. False when the file is
    // not open, the lock stays held elsewhere that long, or locking fails.
    bool sperreExklusiv(std::chrono::milliseconds hoechstens);
    // Whether the path names the open file still (a link is not followed).
    bool traegtNamen(char const* pfad) const;
    // Takes every access of others (neither owner nor group) away from the
    // file; false when that fails.
    bool entziehAnderenDenZugriff();
    // The file's length in bytes; -1 when it is not open.
    long long laenge() const;
    // Cuts the file to no bytes; false when that fails.
    bool leere();
    // Writes all the bytes; false when the file is not open or a write fails.
    bool schreibe(char const* bytes, std::size_t anzahl);
    // Reads until `anzahl` bytes or the end of the file; the number read, or
    // -1 when the file is not open or a read fails.
    long long lese(char* puffer, std::size_t anzahl);
    // Releases the file's lock and closes the file; it is not open afterwards.
    void schliesse();

private:
    int deskriptor = -1;
};
