// Directories of the installation. Home: the environment variable VOBA_HOME,
// else the current directory. Log: VOBA_LOG_HOME, else the home directory.
// Temporary: TMPDIR, else "/tmp".
#pragma once

#include "voba/common/VobaString.h"

voba::VobaString getSystemPropertyVobaHome();
voba::VobaString getSystemPropertyLogHome();
voba::VobaString getSystemPropertyTempHome();
