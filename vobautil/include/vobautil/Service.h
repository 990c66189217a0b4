// Root class of every service that the utility library, the library's
// service factory and plug-in extensions hand out. A service answers only
// while `initialisiert` is true.
#pragma once

class Service {
public:
    Service() = default;
    Service(Service const&) = default;
    Service& operator=(Service const&) = default;
    virtual ~Service();

    bool initialisiert = true;
};
