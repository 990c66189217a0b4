// The admission locks: whether data of a kind of case may be accepted for a
// Land. Both functions answer 0 when the combination is open and 1 when it
// is locked, and each keeps its own table.
//
// Override: every lock is lifted while DUMP.OPEN in "tdf.dii" matches the
// installation's own release code, ZULASSUNG.Freigabecode in "vk.ini", in
// their first eight characters. A release code that is missing or shorter
// than eight characters keeps the override off. Both settings are read anew
// on every call and never written to a log.
#pragma once

// `bufaNr` is the four-digit tax-office number; `herstellerId` takes no part
// in the answer; `datenart` is the kind of data as a decimal text, read the
// way atoi reads it (null reads as 0).
int NeuaufnahmenGesperrt(int bufaNr, int herstellerId, const char* datenart);

// `land` is a Land number or a four-digit tax-office number; `testMerker` is
// the case's test marker (null counts as empty).
int lockedLand(int land, int herstellerId, const char* datenart, const char* testMerker);
