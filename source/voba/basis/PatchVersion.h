// The version report of the installed components: the files of the
// installation directory that a built-in list names, the registered
// plug-ins and the print templates, each with its product and file version.
// The report comes as a pipe text, as the list file "vobaVersion.lst" in the
// log directory, as a message box or as lines of the user's log. Lists and
// records handed out belong to the caller; nothing is kept between calls.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"

#include <cstdint>
#include <list>

class DialogService;
class PipeSeparatedList;
class PropertiesService;

// One component of the report. A version that cannot be read is the text
// "nicht vorhanden", and then `vorhanden` is false.
struct str_sharedLibStruct {
    voba::VobaString dateiname;
    bool vorhanden;
    voba::VobaString produktVersion;
    voba::VobaString dateiVersion;
};

namespace voba::data {}

// Code in the namespace vobabasis that names voba:: finds this namespace
// first; the using-directives lead its look-ups on to the library's own
// namespaces, so that voba::VobaString or voba::data::... keep their meaning.
namespace vobabasis::voba {

using namespace ::voba;

namespace data {

using namespace ::voba::data;

// The built-in lists of file names: 0 every file the project installs,
// 1 the client's own component libraries.
enum VobaBinaryListId : std::int32_t {
    VOBA_BINARY_LIST_GESAMT = 0,
    VOBA_BINARY_LIST_KOMPONENTEN = 1,
};

}  // namespace data

}  // namespace vobabasis::voba

// Utility services 1 and 3, or null when the utility library has none.
PropertiesService* getPropertiesService();
DialogService* getGuiService();

// Whether the second version (the last four parts) is strictly higher than
// the first, the most significant part first.
bool isSecondVersionHigherThanFirst(int erster1, int erster2, int erster3, int erster4, int zweiter1, int zweiter2,
                                    int zweiter3, int zweiter4);

// A new list over the built-in list of the id, which the caller deletes;
// null, with an error line, for any other id.
PipeSeparatedList* getBinaryListOfVoba(vobabasis::voba::data::VobaBinaryListId id);

// The components: the files of the installation directory that the list of
// the id names (none for an unknown id), then, unless the kind of case is
// "bilanz", the plug-ins and the print templates for the kind of case and
// period. Plug-ins are reported when both are null (all of them) or when
// both are given (those offering an extension for the pair); templates are
// filtered by what is given.
std::list<str_sharedLibStruct> getSharedLibVersionInfo(vobabasis::voba::data::VobaBinaryListId id,
                                                       Unterfallart const* unterfallart,
                                                       Veranlagungszeitraum const* zeitraum);

// The texts of the highest product and file version among the component
// libraries, the plug-ins and the print templates; empty when none is
// higher than 0.0.0.0. Always true.
bool getHighestVersions(voba::VobaString& produktVersion, voba::VobaString& dateiVersion);

// The report. With `nurLog` only log lines, and the result is empty;
// otherwise the list file is written and the pipe text returned, and message
// boxes are shown when `mitMeldungen` is true and "MESSAGEBOX.No_Messageboxes"
// of "vk.ini" is 0.
voba::VobaString doPatchVersion(bool mitMeldungen, bool nurLog);
voba::VobaString patchVersion(bool mitMeldungen);
void logBinaryVersionInfos();
