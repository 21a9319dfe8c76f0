// What a downloaded package may bring: the archive itself, layouts, sheets and their textures.
#include "engine/base/Json.h"
#include "engine/formats/SheetDescription.h"
#include "engine/formats/TexFile.h"
#include "engine/io/PackageArchive.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Image.h"
#include "tests/engine/io/PackZip.h"
#include "tests/fuzz/targets/Studio.h"

namespace kestrel::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr ResourceKey key{1, 2, 3, 4};
// Small enough for an input to reach: one file of 9,000 bytes fits, while three of them would pass
// the total of 20,000.
constexpr ArchiveLimits limits{.unpackedBytes = 20'000, .fileBytes = 10'000, .entries = 8};

struct LayoutReader : Studio {
    void read(std::string_view input) { show(layouts.build(Json::parse(input), "fuzzed.json")); }

    // Uses assets and files of the base class, which is complete before this member is built. The
    // texts go through unchanged.
    Layouts layouts{assets, Json::parse(files.read("res/ui/theme.json")),
                    [](std::string_view text) { return std::string(text); }};
};

struct SheetReader : Studio {
    static constexpr int side = 64;

    // The texture stays the same for all inputs and only the description changes. It is sealed
    // with the same key that the assets are given here, before read first adds a sheet.
    SheetReader() {
        writeFile(folder.path() / "sheet.tex", encodeTex(Pixels::filled(side, side, 0x80402010), key));
        files.addSearchPath(folder.path(), true);
        assets.setResourceKey(key);
    }

    void read(std::string_view input) {
        // Parsing comes first, so a description that is refused throws before the file or the
        // assets are touched.
        const SheetDescription sheet = SheetDescription::parse(input);
        require("a sheet survives being written",
                [&] { return SheetDescription::parse(sheet.write()) == sheet; });
        writeFile(folder.path() / "sheet.plist", input);
        // The name is the same for each input, so the sheet of the input before has to go before
        // the new file is added under it.
        assets.removeSheet("sheet.plist");
        assets.addSheet("sheet.plist", "sheet.tex");
        for (const SheetFrame& frame : sheet.frames)
            show(std::make_shared<Image>(assets, assets.frame(frame.name)));
    }

    TemporaryFolder folder;
};

// A changed file never passes its seal, so the input also serves as the pixels of a sealed one.
void readTex(std::string_view input) {
    // The size follows from the input's length, from 1 to 7 wide and 1 to 61 high. 100 bytes give
    // 3 by 40, or 480 bytes of pixels: the input fills the first 25 pixels and the others keep
    // their fill. A longer input is cut off by copy.
    Pixels pixels =
        Pixels::filled(static_cast<int>(input.size() % 7 + 1), static_cast<int>(input.size() % 61 + 1));
    input.copy(reinterpret_cast<char*>(pixels.data.data()), pixels.data.size() * sizeof pixels.data[0]);
    require("pixels survive being sealed", [&] { return decodeTex(encodeTex(pixels, key), key) == pixels; });

    const Pixels opened = decodeTex(input, key);
    // Reached when decodeTex has accepted the input. Sealing has to give the same bytes each time
    // for this to hold.
    require("only an untouched file opens", [&] { return encodeTex(opened, key) == input; });
}

bool holdsOnlyWhatIsAllowed(const Path& parent, const Path& destination) {
    std::size_t bytes = 0;
    // Walks the parent and not the destination, so that a file written beside the destination is
    // found too.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(parent)) {
        // Appending an empty name adds a separator, so a sibling such as "downloads2" does not
        // pass as inside.
        const bool inside =
            entry.path() == destination || entry.path().string().starts_with((destination / "").string());
        if (!inside || entry.is_symlink())
            return false;
        bytes += entry.is_directory() ? 0 : entry.file_size();
    }
    return bytes <= limits.unpackedBytes;
}

void readArchive(std::string_view input) {
    const TemporaryFolder parent;
    const Path destination = parent.path() / "downloads";
    const auto checkFolder = [&] {
        require("an archive stays in its folder and its limits",
                [&] { return holdsOnlyWhatIsAllowed(parent.path(), destination); });
    };
    // The folder is checked after a refusal too, since unpacking may stop when some files are
    // already written. The exception is then passed on, so the input still counts as refused.
    try {
        unpackArchive(input, destination, limits, {});
    } catch (const Error&) {
        checkFolder();
        throw;
    }
    checkFolder();
}

} // namespace

Target layoutTarget() {
    Target target{packagedFiles("res/ui", ".json"), reading<LayoutReader>()};
    // The theme and the skeletons are no layouts.
    std::erase_if(target.seeds, [&](const std::string& seed) { return !target.accepts(seed); });
    return target;
}

// The second name has characters that XML must escape, and its frame has a negative, fractional
// offset. Both frames lie within the reader's 64 by 64 texture.
Target sheetTarget() {
    const SheetFrame whole{"a.png", {{0, 0}, {64, 64}}, {}, {64, 64}};
    const SheetFrame trimmed{"b&<c>.png", {{8, 16}, {20, 30}}, {-1.5F, 4}, {40, 48}};
    return {{SheetDescription{{whole}}.write(), SheetDescription{{trimmed, whole}}.write()},
            reading<SheetReader>()};
}

Target texTarget() {
    return {{encodeTex(Pixels::filled(1, 1), key), encodeTex(Pixels::filled(30, 20, 0xFF336699), key)},
            readTex};
}

// The second archive has a folder entry, a nested file just under the limit for one file, and an
// empty file.
Target archiveTarget() {
    return {{packZip({{"a", "text"}}),
             packZip({{"res/", "", S_IFDIR}, {"res/__/__/b.txt", std::string(9000, 'b')}, {"_c", ""}})},
            readArchive};
}

} // namespace kestrel::fuzz
