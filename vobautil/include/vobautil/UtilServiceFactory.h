// The utility library's services by number: 0 the home directory service,
// 1 the properties service, 3 the dialog service. The services belong to the
// utility library; callers never delete them.
#pragma once

#include "vobautil/Service.h"

class UtilServiceFactory {
public:
    static Service* getService(int nummer);
};
