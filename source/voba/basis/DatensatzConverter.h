// Converters of submission records from three older fixed-width layouts to
// their newer forms. Each takes the old record as a zero-terminated text and
// leaves it untouched. On success it returns 1 and stores in *ergebnis a
// buffer allocated with malloc that holds the new record and its terminating
// zero; the caller owns that buffer and releases it with free. A record that
// does not fit its layout gives 0, an error line and no buffer, with
// *ergebnis unchanged; a failed allocation gives 0 and null in *ergebnis.
// No exception leaves a converter.
#pragma once

namespace log4cxx {
class Log4cxx;
}

namespace vobabasis {

// The records: a pointer to one of them points to the record's first
// character, and the record is read or written as a zero-terminated text.
// Data part of at least 69 characters, version at offsets 1 to 4.
struct QuelsoDatensatzD98;
// Data part with version "0005" and 20 blanks at offset 55.
struct QuelsoDatensatzD07;
// Header part of 615 to 2667 characters, version at offsets 1 to 4.
struct QuelsoDatensatzV98;
// Header part with version "0005" and 50 blanks at offset 565, in a buffer
// of 2718 bytes.
struct QuelsoDatensatzV07;

// The logger of the converters, or null; not owned by the caller.
log4cxx::Log4cxx* getLogger();

// NDS-D record: a head of 127 characters (version at offsets 7 to 10) and
// entries one after the other. Each entry holds, from its start, 15
// characters, a three-digit length L1, the first variable field of L1
// characters, 15 characters, a three-digit length L2 and the second variable
// field of L2 characters. The new record has version "0007" and "00" inserted
// behind the first three of the 15 characters after the first variable field
// of each entry. An entry is converted only when at least 37 characters
// remain from its start; the rest behind the last one is copied unchanged.
// A record shorter than 7 characters, or with a length field that is not
// three digits or points past the end of the record, is refused.
int convertNDSD0006toNDSD0007(char* datensatz, char** ergebnis);

int convertD98toD07(QuelsoDatensatzD98* datensatz, QuelsoDatensatzD07** ergebnis);

int convertV98toV07(QuelsoDatensatzV98* datensatz, QuelsoDatensatzV07** ergebnis);

}  // namespace vobabasis
