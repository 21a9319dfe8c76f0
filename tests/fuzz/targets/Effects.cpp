// What a package draws besides its layouts and sheets: skeletons, particles and bitmap fonts.
#include "engine/base/Json.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/formats/BitmapFontDescription.h"
#include "engine/formats/Plist.h"
#include "engine/formats/SheetDescription.h"
#include "engine/widgets/BitmapLabel.h"
#include "tests/fuzz/targets/Studio.h"

namespace kestrel::fuzz {
namespace {

// Serves both as the package's folder, from which seeds and skeletons are taken, and as the folder
// of the same name that place() makes in the temporary one.
constexpr std::string_view effects = "res/effects";
constexpr std::string_view skeletonEnding = ".skeleton.json";
constexpr std::string_view fonts = "res/ui/bmtfont.proj";

// The input lies beside the package's own, in a folder that is searched first.
struct Workshop : Studio {
    // The folder is a member, so it exists by the time this body hands its path to the search.
    Workshop() { files.addSearchPath(folder.path(), true); }

    // The folders are made first, as a file cannot be written into one that is not there.
    // create_directories accepts those that already exist, so the same place can be used for input
    // after input.
    void place(std::string_view folderName, std::string_view name, std::string_view contents) const {
        std::filesystem::create_directories(folder.path() / folderName);
        writeFile(folder.path() / folderName / name, contents);
    }

    // Destroyed before the Studio's own members, as a derived type's members go before its base.
    TemporaryFolder folder;
};

// The package's skeletons stay loaded, so that the sheets they name stay added.
struct SkeletonReader : Workshop {
    // Names the three files that make up the input's skeleton: fuzzed0.plist, fuzzed0.png and
    // fuzzed.skeleton.json.
    static constexpr std::string_view stem = "fuzzed";

    // An empty sheet and an image of one pixel are laid down once, before any input, so that
    // afterwards only the skeleton file changes.
    SkeletonReader() {
        place(effects, fmt::format("{}0.plist", stem), SheetDescription{}.write());
        savePng(Pixels::filled(1, 1), folder.path() / effects / fmt::format("{}0.png", stem));
        // A skeleton is loaded by its path without the ending. The name is cut at its first dot,
        // so "a.skeleton.json" is loaded as "res/effects/a".
        for (const auto& entry : std::filesystem::directory_iterator(installedPackage() / effects))
            if (const std::string name = entry.path().filename().string(); name.ends_with(skeletonEnding))
                packaged.push_back(
                    Skeleton::load(assets, fmt::format("{}/{}", effects, name.substr(0, name.find('.')))));
    }

    // The order matters: each input is placed under the same name, so the old skeleton has to be
    // forgotten before the new file is loaded by that name, and the file must be in place before
    // the animation asks for it.
    void read(std::string_view input) {
        // Forgets the last input's skeleton.
        assets.purgeUnused();
        place(effects, fmt::format("{}{}", stem, skeletonEnding), input);
        const auto skeleton =
            std::make_shared<SkeletonAnimation>(assets, fmt::format("{}/{}", effects, stem));
        skeleton->play();
        show(skeleton);
    }

    // Held only to keep the skeletons in use while purgeUnused() runs before each input. Nothing
    // reads them.
    std::vector<std::shared_ptr<const Skeleton>> packaged;
};

// Needs no folder, unlike the other two readers, because the recipe is parsed from the input in
// memory.
struct ParticleReader : Studio {
    void read(std::string_view input) {
        show(std::make_shared<ParticleSystem>(assets, ParticleRecipe::parse(parsePlist(input))));
    }
};

struct FontReader : Workshop {
    // The same for each input, which is why the assets are purged before the file is replaced.
    static constexpr std::string_view name = "fuzzed.fnt";

    void read(std::string_view input) {
        // The description is first parsed in memory and tried by writing and reading it back. What
        // is compared is the parsed font, not the text, so a different layout of the same font is
        // no failure.
        const BitmapFontDescription font = BitmapFontDescription::parse(input);
        require("a font survives being written",
                [&] { return BitmapFontDescription::parse(font.write()) == font; });
        // Forgets the last input's font.
        assets.purge();
        place(fonts, name, input);
        // The label reads the file just placed. Its text goes beyond ASCII at the end, with one
        // character of three bytes in UTF-8.
        show(std::make_shared<BitmapLabel>(assets, fmt::format("{}/{}", fonts, name),
                                           "-+0123456789 a\xE4\xB8\xAD"));
    }
};

// Only those that the reader accepts: the same folder holds other kinds.
Target acceptedOnly(std::vector<std::string> seeds, std::function<void(std::string_view)> read) {
    // Built before the seeds are sifted, since it is the target's own accepts() that tries each
    // one. The seeds that remain keep their order.
    Target target{std::move(seeds), std::move(read)};
    std::erase_if(target.seeds, [&](const std::string& seed) { return !target.accepts(seed); });
    return target;
}

} // namespace

// The package's skeletons are used twice: their text as seeds here, and loaded by the reader
// itself.
Target skeletonTarget() {
    return {packagedFiles(effects, skeletonEnding), reading<SkeletonReader>()};
}

Target particlesTarget() {
    // Every key, which the packaged recipes do not use.
    std::vector<std::string> seeds{writePlist(Json::parse(R"({"texture":"res/particles/spark.png",
        "maxParticles":40,"duration":0.5,"positionType":"grouped","life":[0.1,2],"x":[-5,5],"y":3,
        "angle":[80,100],"speed":[0,90],"rotation":[0,180],"spin":[-90,90],"size":[4,12],"gravity":[10,-30],
        "drag":0.2,"growth":3,"startColor":"#ffcc66","endColor":"#102030","startOpacity":0.5,"endOpacity":1,
        "additive":false})"))};
    std::ranges::move(packagedFiles("res/particles", ".plist"), std::back_inserter(seeds));
    std::ranges::move(packagedFiles(effects, ".plist"), std::back_inserter(seeds));
    // The recipe written out above is sifted with the rest, so if the reader came to refuse one of
    // its keys, it would drop out of the seeds without a word.
    return acceptedOnly(std::move(seeds), reading<ParticleReader>());
}

// These seeds are not sifted: every .fnt file of the folder is handed over.
Target bitmapFontTarget() {
    return {packagedFiles(fonts, ".fnt"), reading<FontReader>()};
}

} // namespace kestrel::fuzz
