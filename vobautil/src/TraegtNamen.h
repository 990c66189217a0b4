// Whether a path still names an open file: the same device and inode, a
// link at the path not followed.
#pragma once

namespace vobautil::detail {

bool traegtNamen(int deskriptor, char const* pfad);

}  // namespace vobautil::detail
