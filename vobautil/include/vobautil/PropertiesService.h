// Access to the properties files of the installation ("vk.ini", "tdf.dii"):
// INI files in the home directory (getSystemPropertyVobaHome) with sections
// in square brackets and lines "name=value"; a key is section, ".", name.
// Lines before the first section belong to the empty section (key ".name")
// and are written back before it. Lines starting with ';' or '#' are
// comments. A line ends at LF, at CR LF or at a lone CR; a UTF-8 byte-order
// mark before the first line is skipped. Only bare file names are
// accepted: a name with a path separator or ".." is never opened. A key is
// held once: where a section name holds a dot and two lines give the same
// key, the later value counts.
#pragma once

#include "vobautil/Service.h"
#include "voba/common/VobaString.h"

#include <cstddef>
#include <map>

class PropertiesService : public Service {
public:
    // The longest file that load reads, and the longest that set lets a
    // loaded file with what was set in it grow to: 16 MiB.
    static constexpr std::size_t groessteDateiLaenge = std::size_t{16} << 20;

    PropertiesService();
    ~PropertiesService() override;

    // Reads the file anew, to its end, and returns its handle (the bare file
    // name); empty when the name is refused, no regular file of that name
    // can be read, the file is longer than groessteDateiLaenge (nothing is
    // allocated for it then, and a file that grows past it while it is read
    // is refused as well) or does not fit into memory. The memory a load
    // takes follows the file's bytes and its lines, at most about 30 bytes a
    // byte of the file (under half a gibibyte at groessteDateiLaenge; a
    // save takes the bytes that it writes besides); a much smaller file
    // loaded after a large one gives the large one's memory back.
    virtual voba::VobaString load(voba::VobaString const& dateiName);
    // Whether the handle belongs to a loaded file.
    virtual bool isLoaded(voba::VobaString const& handle) const;
    // Every key of a loaded file ("section.name") with its value, ordered by
    // key; get finds each of them.
    virtual std::map<voba::VobaString, voba::VobaString> getAll(voba::VobaString const& handle) const;
    // The value of a key; empty when the handle or the key is unknown.
    virtual voba::VobaString get(voba::VobaString const& handle, voba::VobaString const& key) const;
    // The value of a key, or `standard` when the handle or the key is unknown.
    virtual voba::VobaString get(voba::VobaString const& handle, voba::VobaString const& key,
                                 voba::VobaString const& standard) const;
    // Sets a key of a loaded file in memory. A new key is split at its first
    // dot into section and name. False, and nothing changes, for an unknown
    // handle, a key without a dot or a name, and whatever would not read
    // back as it was written: a section with '[', ']', CR or LF, a new name
    // starting with '[' or holding CR or LF, a name with '=' or starting
    // with ';' or '#', a value with CR or LF, and
    // blanks or tabs at either end of a section, a name or a value; false too
    // once the loaded file and what was set in it would pass
    // groessteDateiLaenge or memory runs out.
    virtual bool set(voba::VobaString const& handle, voba::VobaString const& key, voba::VobaString const& value);
    // Writes a loaded file back, sections and keys in their order, each line
    // ended by CR LF, without comments, blank lines of its own or a
    // byte-order mark, in one step (replaceFileAtomically): false leaves the
    // old file as it was.
    virtual bool save(voba::VobaString const& handle);

    // Whether set takes that key with that value in a file that lacks it.
    static bool isSchreibbarerNeuerSchluessel(voba::VobaString const& key, voba::VobaString const& value);
    // Whether load would read the file of that name for its kind and
    // length: a regular file (a link to one is followed) that opens for
    // reading and is no longer than groessteDateiLaenge. Nothing is read.
    static bool isLesbar(voba::VobaString const& dateiName);
    // Whether a file name may be opened: not empty, no '/', '\\' or "..".
    static bool isErlaubterDateiName(voba::VobaString const& dateiName);

private:
    struct Datei;
    std::map<voba::VobaString, Datei*> dateien;
};
