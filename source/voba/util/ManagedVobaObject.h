// Root of the objects that the library hands to its callers to own: the
// caller destroys them through this virtual destructor.
#pragma once

class ManagedVobaObject {
public:
    virtual ~ManagedVobaObject() = default;
};
