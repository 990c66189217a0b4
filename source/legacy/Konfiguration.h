// Reading and writing one setting of the installation's two properties
// files through the utility library's properties service: selector 1 names
// "vk.ini", any other selector "tdf.dii"; a setting's full key is the
// section, a dot and the key. Every call loads the file anew, so nothing
// keeps a copy of a file between calls. Buffers belong to the caller.
#pragma once

#include "voba/common/VobaString.h"

// Writes section.key = value and saves the file; a file that does not exist
// yet is created in the home directory (empty, then set and saved as usual).
// An empty section names the keys before the file's first section. The file
// splits a full key at its first dot: section "S.T" with key "K" is the key
// "T.K" of section "S", and the line of a full key that the file holds
// already takes the value in its place. The result is the length of
// `value`, or -1 when
// - a text is null, holds a carriage return or line feed (it would start
//   another setting in the file) or begins or ends with a blank or a tab
//   (the file's names and values are read without them), the key holds '='
//   or begins with '[', ';' or '#' (it would read back as another setting or
//   none), or a full key that the file lacks would be split into a section
//   with '[' or ']' or a name that is empty or begins with '[';
// - the utility library has no properties service;
// - something is in the file's place that a load does not read: no regular
//   file (a link to one is followed, a dangling link is refused), one that
//   cannot be opened for reading, or one longer than 16 MiB;
// - the lock file beside the file ("vk.ini.lock", "tdf.dii.lock") is no
//   regular file or cannot be made, or another holds it for 5 seconds (with
//   a warning line);
// - the load or the save fails.
// The refusals of the first three kinds touch no file: no properties file or
// lock file is made, nothing is removed. While one call loads, sets and
// saves, the calls of other processes on the same file wait, so no setting
// answered as saved is lost; the call removes what saves of the file killed
// meanwhile left behind, where they write (beside the file, or beside the
// target of a link in its place).
int SetKonfiguration(const char* section, const char* key, const char* value, int file);

// Reads section.key, or `defaultValue` when the file lacks it, into the
// caller's `size` bytes the way strncpy does, with the last byte always NUL:
// at most size - 1 characters arrive, and a shorter value is padded with NUL.
// The result is the length of the whole value, so a result of `size` or more
// says that the copy was cut; a size of 0 copies nothing. A null text, a null
// buffer with a size, or a section or key with a carriage return or line
// feed is refused with -1 and the buffer stays untouched.
int GetKonfiguration(const char* section, const char* key, const char* defaultValue, char* buffer,
                     unsigned long size, int file);

// Writes the installation's default settings into both files, each file's
// settings under one hold of its lock: a file whose lock stays held elsewhere
// for 5 seconds gets none of them, after one wait. Always 0.
int Intern_QUELSO_SET_IniDefaults();

namespace vobabasis {

inline constexpr int vkIni = 1;
inline constexpr int tdfDii = 2;

// The value of section.key in the file of the selector, or `standard` when
// the file lacks it or the utility library has no properties service.
voba::VobaString leseKonfiguration(voba::VobaString const& section, voba::VobaString const& key,
                                   voba::VobaString const& standard, int datei);

}  // namespace vobabasis
