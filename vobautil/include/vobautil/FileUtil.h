// Functions on paths and files. Paths are texts with '/' between their parts.
// A buffer that readBinaryFromFile hands out belongs to the caller, who
// releases it with free().
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

// The directory and the name joined by one '/'; an empty directory gives the name alone.
voba::VobaString concatPath(voba::VobaString const& verzeichnis, voba::VobaString const& name);
// The full name of a file in a directory, joined as concatPath joins them.
voba::VobaString getFullFilename(voba::VobaString const& verzeichnis, voba::VobaString const& dateiName);
// The path made absolute against the current directory, with "." and ".." resolved.
voba::VobaString getAbsolutePath(voba::VobaString const& pfad);
// The part before the last '/' (empty when there is none), and the part after it.
voba::VobaString getOnlyPathOfFullFilename(voba::VobaString const& voll);
voba::VobaString getOnlyFilenameOfFullFilename(voba::VobaString const& voll);

// The four functions that read, write or append open regular files only: a
// path that names a named pipe, a device or a directory fails at once,
// without waiting for the other end of a pipe.

// Reads the whole file into a new buffer of its length (at least one byte
// allocated) and returns the length; -1 when the file cannot be read or is
// longer than 2^31 - 1 bytes, and then *buffer is null.
std::int32_t readBinaryFromFile(voba::VobaString const& pfad, unsigned char** buffer);
// Create or empty the file and write the bytes; true on success.
bool writeString2File(voba::VobaString const& pfad, voba::VobaString const& text);
bool writeBinary2File(voba::VobaString const& pfad, unsigned char const* bytes, std::int32_t laenge);
// Append the bytes, creating the file when it is missing; true on success.
bool appendBinary2File(voba::VobaString const& pfad, unsigned char const* bytes, std::int32_t laenge);
// Replaces the file by one of the text in a single step: writes a temporary
// file in the same directory ("<file>.voba-speichern-" and six letters or
// digits, held with an exclusive flock while it exists), flushes it to the
// disk and renames it over the old one, keeping the old file's permissions
// (a new file gets rw-r--r--). A crash or a full disk leaves the old file as
// it was; false then, and no temporary file is left behind unless the
// process ended meanwhile. A symbolic link is followed: its target is
// replaced.
bool replaceFileAtomically(voba::VobaString const& pfad, voba::VobaString const& text);
// Removes the temporary files of the caller that saves of the file by
// replaceFileAtomically left behind when their process ended during the
// save, where those saves write them: beside the file, or beside the target
// of a symbolic link in its place. The file of a save under way, whose lock
// is held, stays, and so does every file of any other name.
void removeAbandonedTemporaryFiles(voba::VobaString const& pfad);
