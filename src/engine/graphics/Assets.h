#pragma once

#include "engine/base/JobPool.h"
#include "engine/base/Random.h"
#include "engine/base/ResourceKey.h"
#include "engine/graphics/Texture.h"

#include <functional>
#include <string_view>
#include <typeinfo>

namespace kestrel {

class Fonts;
class SearchPath;

// Pictures, sheets and fonts by resource name, each loaded once. Every node has access to it.
class Assets {
public:
    Assets(const SearchPath& files, Random& random);
    ~Assets();

    const SearchPath& files() const { return files_; }
    Random& random() const { return random_; }
    Fonts& fonts();

    // Opens the encrypted ".tex" textures.
    void setResourceKey(const ResourceKey& key);

    bool exists(std::string_view name) const;
    // Throws with the name when the file is missing or broken.
    TexturePtr texture(std::string_view name);
    // The same, but reads no more than the file's header.
    Size pictureSize(std::string_view name);
    // The same picture, but read when its pixels are first needed; a draw has the workers read it. Throws
    // only when the file is missing.
    TexturePtr lazyTexture(std::string_view name);
    // The threads that make the pixels of what a frame draws.
    JobPool& jobs() { return pool_; }

    // Adding a sheet again changes nothing.
    void addSheet(std::string_view description, std::string_view texture);
    void removeSheet(std::string_view description);
    // Null when no added sheet has the frame.
    const SpriteFrame* findFrame(std::string_view name) const;
    // Throws with the name instead.
    const SpriteFrame& frame(std::string_view name) const;

    // What `load()` made of the named file when first asked. Kept, like a picture, until it is purged.
    // What it throws gains the name.
    template <class Kind, class Load>
    std::shared_ptr<const Kind> cached(std::string_view name, Load load) {
        return std::static_pointer_cast<const Kind>(
            cached(typeid(Kind), name, [&] { return std::make_shared<const Kind>(load()); }));
    }

    // Frees the pictures and sheets that nothing shows any more.
    void purgeUnused();
    // Forgets everything, after the search path or the files behind it have changed.
    void purge();

private:
    struct Caches;
    using Anything = std::shared_ptr<const void>;

    Anything cached(const std::type_info& kind, std::string_view name, const std::function<Anything()>& load);

    const SearchPath& files_;
    Random& random_;
    JobPool pool_;
    std::unique_ptr<Caches> caches_;
};

} // namespace kestrel
