// Access to the properties files of the installation ("vk.ini", "tdf.dii"):
// INI files in the home directory (getSystemPropertyVobaHome) with sections
// in square brackets and lines "name=value"; a key is section, ".", name.
// Lines starting with ';' or '#' are comments. Only bare file names are
// accepted: a name with a path separator or ".." is never opened.
#pragma once

#include "vobautil/Service.h"
#include "voba/common/VobaString.h"

#include <map>

class PropertiesService : public Service {
public:
    PropertiesService();
    ~PropertiesService() override;

    // Reads the file anew and returns its handle (the bare file name); empty
    // when the name is refused or the file cannot be read.
    virtual voba::VobaString load(voba::VobaString const& dateiName);
    // Whether the handle belongs to a loaded file.
    virtual bool isLoaded(voba::VobaString const& handle) const;
    // Every key of a loaded file ("section.name") with its value, ordered by key.
    virtual std::map<voba::VobaString, voba::VobaString> getAll(voba::VobaString const& handle) const;
    // The value of a key; empty when the handle or the key is unknown.
    virtual voba::VobaString get(voba::VobaString const& handle, voba::VobaString const& key) const;
    // The value of a key, or `standard` when the handle or the key is unknown.
    virtual voba::VobaString get(voba::VobaString const& handle, voba::VobaString const& key,
                                 voba::VobaString const& standard) const;
    // Sets a key of a loaded file in memory; false for an unknown handle or a
    // key without a section.
    virtual bool set(voba::VobaString const& handle, voba::VobaString const& key, voba::VobaString const& value);
    // Writes a loaded file back, sections and keys in their order.
    virtual bool save(voba::VobaString const& handle);

    // Whether a file name may be opened: not empty, no '/', '\\' or "..".
    static bool isErlaubterDateiName(voba::VobaString const& dateiName);

private:
    struct Datei;
    std::map<voba::VobaString, Datei*> dateien;
};
