// MD5 digests (RFC 1321) of a file or of a text: the 16 digest bytes in the
// standard's output order, written into the caller's 16 bytes. Both are
// exported under their bare names.
#pragma once

extern "C" {

// The digest of the file's bytes: 0 when it was written, 6 when the file
// cannot be opened or read to its end, the path names no regular file (a
// named pipe is refused without waiting for a writer), or an argument is
// null; then the caller's bytes stay as they were. Files of any size are
// read in blocks.
int MDFile(const char* path, unsigned char* digest);

// The digest of the text's bytes up to its terminating NUL: 0 when it was
// written; 6 for a null argument, with the caller's bytes untouched.
int MDChar(const char* text, unsigned char* digest);

}  // extern "C"

namespace vobabasis {

inline constexpr int md5Ok = 0;
inline constexpr int md5Fehler = 6;
inline constexpr int md5Laenge = 16;

}  // namespace vobabasis
