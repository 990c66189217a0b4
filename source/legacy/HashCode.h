// Hash codes of files and texts: the MD5 digest as 32 upper-case hexadecimal
// characters and a NUL, written into the caller's 33 bytes; the digest of a
// file shown in a message box; and a file read whole into a caller's buffer.
#pragma once

#include <cstddef>

// '0' to '9' for 0 to 9, 'A' to 'F' for 10 to 15, NUL above 15.
char ConvertToHex(unsigned char value);

// The hash code of the file at `path`; the empty text when the file cannot
// be read or is no regular file. Always 0; a null `hashCode` is left alone.
int utiCreateHashCode_CharReturn(const char* path, char* hashCode);

// The hash code of the text's bytes up to its NUL; the empty text for a null
// text. Always 0; a null `hashCode` is left alone.
int utiCreateHashCode_CharInput_CharReturn(const char* text, char* hashCode);

// Shows the digest of the file, byte by byte, in a message box (or that the
// file cannot be read); a null path shows nothing. Always 0.
int utiCreateHashCode(const char* path);

namespace vobabasis {

inline constexpr std::size_t hashCodeGroesse = 33;
inline constexpr std::size_t hashPufferGroesse = 1000000;

}  // namespace vobabasis

// Reads up to 1,000,000 bytes of the file into the caller's buffer of that
// size, adding no NUL, and returns how many arrived; 0 when the file cannot
// be opened or read, is no regular file (a named pipe is refused without
// waiting for a writer), or is empty.
int ReadCompleteFileForHashing(const char* path, char* buffer);

// The same for a buffer of `size` bytes.
int ReadCompleteFileForHashing(const char* path, char* buffer, std::size_t size);
