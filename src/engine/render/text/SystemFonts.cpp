/*
 * Asks fontconfig for the file that best matches a bold sans-serif font, and gives nothing if a
 * step fails.
 */
#include "engine/render/text/SystemFonts.hpp"

#include <memory>

#include <fontconfig/fontconfig.h>

namespace engine {

std::optional<std::filesystem::path> boldSystemFontFile() {
    if (FcInit() == FcFalse) return std::nullopt;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold")), &FcPatternDestroy);
    if (!wanted) return std::nullopt;
    // Fontconfig expects both substitutions before a match: the first applies the configured
    // rules, such as which family stands for sans-serif, the second fills in what is still open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, wanted.get(), &result),
                                                                        &FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    // The name belongs to the matched pattern, so it is copied before that is freed.
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace engine
