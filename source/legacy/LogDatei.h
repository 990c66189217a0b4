// The log file of the older plain functions: two texts written one after
// the other into a file that each call empties first.
#pragma once

// Writes `text1` and then `text2` (their bytes, nothing added) into `path`,
// or into "vk.log" in the temporary directory when `path` is null: the
// directory that TEMP names, else TMP, else the utility library's temporary
// directory (an empty variable counts as unset). That default file is opened
// without following a symbolic link and created readable and writable by its
// owner only. Any path must name a regular file or none: a named pipe, a
// device or a directory is refused at once, without waiting for a reader.
// 0 when both texts were written; 402 when a write failed (the file may then
// hold `text1` alone), the path was refused or a text is null (nothing
// written). The first argument is not used.
int utiLog(short, const char* text1, const char* text2, const char* path);
