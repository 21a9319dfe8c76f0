/*
 * Loads pictures, sheets and fonts by resource name and hands out the same object when asked
 * again. Sheets lay their frames on one shared picture or, for a ".tex" with a key set, on
 * textures cut one by one from its tiles. A flat index leads from frame names into the stored
 * sheets, so it is rebuilt when sheets are removed. purgeUnused decides by counting shared owners,
 * which makes the number of pointers held here part of the logic.
 */
#include "engine/graphics/Assets.h"

#include "engine/base/Error.h"
#include "engine/formats/SheetDescription.h"
#include "engine/formats/TexFile.h"
#include "engine/graphics/PictureFile.h"
#include "engine/io/SearchPath.h"
#include "engine/text/Fonts.h"

#include <deque>
#include <typeindex>

namespace kestrel {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Sheet {
    // Every frame's texture shares its ownership.
    std::shared_ptr<const void> pixels;
    ByName<SpriteFrame> frames;
};

void checkFramesFit(const SheetDescription& description, Size size) {
    for (const SheetFrame& frame : description.frames)
        if (frame.rect.right() > size.width || frame.rect.top() > size.height)
            throw Error("the frame {} lies outside its texture", frame.name);
}

Sheet sheetOnTexture(const SheetDescription& description, const TexturePtr& texture) {
    checkFramesFit(description, texture->size());
    Sheet sheet{texture};
    for (const auto& [name, rect, offset, sourceSize] : description.frames)
        sheet.frames[name] = {texture, rect, sourceSize, offset};
    return sheet;
}

// Each frame is a texture of its own, inflated when it is first drawn: a fight begins without a pause, and
// one that nobody watches costs no pixels.
Sheet sheetOnTiles(const SheetDescription& description, const Path& file, const ResourceKey& key) {
    struct Cuts {
        Cuts(const Path& file, const ResourceKey& key) : tiles(std::make_shared<const TexTiles>(file, key)) {}

        // Shared with the cuts being made.
        std::shared_ptr<const TexTiles> tiles;
        // A deque, since emplace_back leaves earlier elements in place and the frames keep
        // pointers to them.
        std::deque<Texture> textures;
    };
    const auto cuts = std::make_shared<Cuts>(file, key);
    checkFramesFit(description, cuts->tiles->size());
    Sheet sheet{cuts};
    for (const auto& [name, rect, offset, sourceSize] : description.frames) {
        const Box part{static_cast<int>(rect.left()), static_cast<int>(rect.bottom()),
                       static_cast<int>(rect.right()), static_cast<int>(rect.top())};
        // Captures the tiles and not `cuts`: textures that owned their own owner would form a
        // cycle and never be freed.
        const Texture& texture = cuts->textures.emplace_back(
            part.width(), part.height(), [tiles = cuts->tiles, part] { return tiles->cut(part); });
        // Points at one texture but shares the ownership of `cuts`, so a single frame in use keeps
        // the whole sheet's textures alive.
        sheet.frames[name] = {TexturePtr(cuts, &texture), {{}, texture.size()}, sourceSize, offset};
    }
    return sheet;
}

template <class Load>
auto naming(std::string_view name, Load load) {
    try {
        return load();
    } catch (const Error& failure) {
        throw Error("cannot load {}: {}", name, failure.what());
    }
}

// Read when it is first drawn, which an effect on a hidden page never is. A worker may read it, so it owns
// all that reading needs.
TexturePtr deferredPicture(const Path& file, std::string_view name, Size size,
                           const std::optional<ResourceKey>& key) {
    // The key is copied too, so a later setResourceKey does not reach a picture already deferred.
    const auto load = [file, name = std::string(name), key] {
        return naming(name, [&] { return decodePicture(readFile(file), key); });
    };
    return std::make_shared<Texture>(static_cast<int>(size.width), static_cast<int>(size.height), load);
}

} // namespace

struct Assets::Caches {
    std::optional<ResourceKey> key;
    std::unique_ptr<Fonts> fonts;
    ByName<TexturePtr> textures;
    ByName<Size> sizes;
    ByName<Sheet> sheets;
    // Points into `sheets`.
    std::unordered_map<std::string_view, const SpriteFrame*> frames;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> others;

    void index(const Sheet& sheet) {
        // try_emplace keeps the first frame of a name. After indexAgain that is the one whose
        // sheet's name sorts first.
        for (const auto& [name, frame] : sheet.frames)
            frames.try_emplace(name, &frame);
    }

    // Erasing single names would not do: a frame hidden by one of the same name in the removed
    // sheet has to reappear.
    void indexAgain() {
        frames.clear();
        for (const auto& [name, sheet] : sheets)
            index(sheet);
    }

    // A sheet is shown when its pixels have more owners than these caches account for.
    void dropUnusedSheets() {
        // Sheets on the same texture share one entry, and each takes off its frames and its own
        // pointer. With sheets of 3 and 5 frames on a cached picture, 11 owners less 4 and 6 leave
        // 1, which the cached pointer below takes off, so 0 means unused. One sprite that shows a
        // frame would leave 1 and keep both sheets.
        std::map<const void*, long> outsideOwners;
        for (const auto& [name, sheet] : sheets)
            outsideOwners.try_emplace(sheet.pixels.get(), sheet.pixels.use_count()).first->second -=
                std::ssize(sheet.frames) + 1;
        for (const auto& [name, texture] : textures)
            --outsideOwners[texture.get()];
        const auto unused = [&](const auto& entry) { return outsideOwners[entry.second.pixels.get()] <= 0; };
        if (std::erase_if(sheets, unused) > 0)
            indexAgain();
    }
};

Assets::Assets(const SearchPath& files, Random& random)
    : files_(files), random_(random), caches_(std::make_unique<Caches>()) {}

Assets::~Assets() = default;

Fonts& Assets::fonts() {
    if (!caches_->fonts)
        caches_->fonts = std::make_unique<Fonts>(*this);
    return *caches_->fonts;
}

void Assets::setResourceKey(const ResourceKey& key) {
    caches_->key = key;
}

bool Assets::exists(std::string_view name) const {
    return caches_->sizes.contains(name) || files_.find(name);
}

TexturePtr Assets::texture(std::string_view name) {
    if (const auto known = caches_->textures.find(name); known != caches_->textures.end()) {
        // The entry may come from lazyTexture or addSheet and still be unread. Asking for its
        // pixels makes a broken file throw here and not during a draw.
        known->second->pixels();
        return known->second;
    }
    const std::string bytes = files_.read(name);
    auto loaded = std::make_shared<Texture>(naming(name, [&] { return decodePicture(bytes, caches_->key); }));
    caches_->sizes.emplace(name, loaded->size());
    return caches_->textures.emplace(name, std::move(loaded)).first->second;
}

TexturePtr Assets::lazyTexture(std::string_view name) {
    if (const auto known = caches_->textures.find(name); known != caches_->textures.end())
        return known->second;
    TexturePtr picture = deferredPicture(files_.locate(name), name, pictureSize(name), caches_->key);
    return caches_->textures.emplace(name, std::move(picture)).first->second;
}

Size Assets::pictureSize(std::string_view name) {
    if (const auto known = caches_->sizes.find(name); known != caches_->sizes.end())
        return known->second;
    const std::optional<Path> file = files_.find(name);
    if (!file)
        throw Error("missing picture {}", name);
    return caches_->sizes.emplace(name, naming(name, [&] { return measurePicture(*file); })).first->second;
}

void Assets::addSheet(std::string_view description, std::string_view textureName) {
    if (caches_->sheets.contains(description))
        return;
    const std::string text = files_.read(description);
    const SheetDescription parsed = naming(description, [&] { return SheetDescription::parse(text); });
    const auto onTiles = [&] { return sheetOnTiles(parsed, files_.locate(textureName), *caches_->key); };
    const auto onPicture = [&] {
        TexturePtr picture =
            deferredPicture(files_.locate(textureName), textureName, pictureSize(textureName), {});
        // If the picture is already cached, emplace keeps that one and drops the new, so sheets on
        // one picture share its pixels.
        return sheetOnTexture(parsed,
                              caches_->textures.emplace(textureName, std::move(picture)).first->second);
    };
    const bool isTiled = textureName.ends_with(".tex") && caches_->key;
    Sheet sheet = isTiled ? naming(textureName, onTiles) : naming(description, onPicture);
    // Indexed only once it is stored, since the index keeps addresses inside the map's node.
    caches_->index(caches_->sheets.emplace(description, std::move(sheet)).first->second);
}

void Assets::removeSheet(std::string_view description) {
    // Pointers that findFrame gave into this sheet die here; a copied SpriteFrame keeps its
    // texture by its own pointer.
    if (caches_->sheets.erase(std::string(description)) > 0)
        caches_->indexAgain();
}

const SpriteFrame* Assets::findFrame(std::string_view name) const {
    const auto found = caches_->frames.find(name);
    return found == caches_->frames.end() ? nullptr : found->second;
}

const SpriteFrame& Assets::frame(std::string_view name) const {
    const SpriteFrame* found = findFrame(name);
    if (!found)
        throw Error("missing frame {}", name);
    return *found;
}

Assets::Anything Assets::cached(const std::type_info& kind, std::string_view name,
                                const std::function<Anything()>& load) {
    // A load that throws leaves a null entry, so the next request tries again. Map nodes do not
    // move, so `kept` stays valid if load() caches other things.
    Anything& kept = caches_->others[{kind, std::string(name)}];
    if (!kept)
        kept = naming(name, load);
    return kept;
}

void Assets::purgeUnused() {
    // One owner is the cache itself; none is the null entry of a failed load.
    const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
    if (caches_->fonts)
        caches_->fonts->purgeUnused();
    std::erase_if(caches_->others, unused);
    // Must come before the textures: a sheet's frames own its picture, whose count can fall to one
    // only after the sheet is gone.
    caches_->dropUnusedSheets();
    std::erase_if(caches_->textures, unused);
}

void Assets::purge() {
    // The Fonts object and the key survive, so references handed out by fonts() stay valid.
    if (caches_->fonts)
        caches_->fonts->purge();
    *caches_ = {.key = caches_->key, .fonts = std::move(caches_->fonts)};
}

} // namespace kestrel
