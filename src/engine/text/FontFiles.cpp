/*
 * Asks fontconfig for the files behind two font names, regular and bold, using a configuration
 * that is loaded for this one call and destroyed on return.
 */
#include "engine/text/FontFiles.h"

#include "engine/base/Error.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace kestrel {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

FontFile match(FcConfig* config, const char* name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // FcFontMatch settles for the nearest font, so a missing family alone does not raise the error
    // below.
    const Pattern found(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);

    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw Error("No font is installed for \"{}\"", name);
    // The path belongs to the found pattern, so it is copied before that is destroyed.
    FontFile file{reinterpret_cast<const char*>(path)};
    // Without an index in the pattern, file.index stays 0.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

} // namespace

FontFiles findFontFiles() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    if (!config)
        throw Error("Cannot read the system's font configuration");
    return {match(config.get(), "Noto Sans CJK TC:lang=zh-tw:regular"),
            match(config.get(), "Noto Sans CJK TC:lang=zh-tw:bold")};
}

} // namespace kestrel
