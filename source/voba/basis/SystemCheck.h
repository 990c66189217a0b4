// The system check: a report on the machine (operating system, platform,
// memory) and the versions of the installed components, written into the
// user's log; on request the machine's facts are also shown in the progress
// dialog. Nothing is kept after the call.
#pragma once

class VobaSystemInformation;

namespace voba::basis {

// The report on this machine: 0 when it was written, 1 when the facts of
// the machine could not be gathered (then a short error block is written).
int makeSystemCheck(bool withDialog);

// The same report over facts that the caller gathered.
int makeSystemCheck(VobaSystemInformation const& information, bool withDialog);

}  // namespace voba::basis
