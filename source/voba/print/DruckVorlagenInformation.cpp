#include "voba/print/DruckVorlagenInformation.h"

#include "vobautil/FileUtil.h"

namespace voba::print {

DruckVorlagenInformation::DruckVorlagenInformation(Unterfallart const& unterfallart,
                                                   Veranlagungszeitraum const& zeitraum,
                                                   VobaVersion const& produktVersion,
                                                   VobaVersion const& dateiVersion,
                                                   voba::VobaString const& dateiName)
    : unterfallart(unterfallart),
      veranlagungszeitraum(zeitraum),
      produktVersion(produktVersion),
      dateiVersion(dateiVersion),
      pfad(getOnlyPathOfFullFilename(getAbsolutePath(dateiName))),
      dateiname(getOnlyFilenameOfFullFilename(dateiName)) {}

DruckVorlagenInformation::~DruckVorlagenInformation() = default;

}  // namespace voba::print
