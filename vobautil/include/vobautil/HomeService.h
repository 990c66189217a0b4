// Utility service 0: the base directory of the installation.
#pragma once

#include "vobautil/Service.h"
#include "voba/common/VobaString.h"

class HomeService : public Service {
public:
    ~HomeService() override;
    // The home directory (getSystemPropertyVobaHome), read anew at each call.
    virtual voba::VobaString getBasisVerzeichnis() const;
};
