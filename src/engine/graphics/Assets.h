#pragma once

#include "engine/base/Random.h"
#include "engine/base/ResourceKey.h"
#include "engine/graphics/Texture.h"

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

    // Adding a sheet again changes nothing.
    void addSheet(std::string_view description, std::string_view texture);
    void removeSheet(std::string_view description);
    // Null when no added sheet has the frame.
    const SpriteFrame* findFrame(std::string_view name) const;
    // Throws with the name instead.
    const SpriteFrame& frame(std::string_view name) const;

    // What `load()` made of the named file when first asked. Kept, like a picture, until it is purged.
    template <class Kind, class Load>
    std::shared_ptr<const Kind> cached(std::string_view name, Load load) {
        std::shared_ptr<const void>& kept = slot(typeid(Kind), name);
        if (!kept)
            kept = std::make_shared<const Kind>(load());
        return std::static_pointer_cast<const Kind>(kept);
    }

    // Frees the pictures and sheets that nothing shows any more.
    void purgeUnused();
    // Forgets everything, after the search path or the files behind it have changed.
    void purge();

private:
    struct Caches;

    std::shared_ptr<const void>& slot(const std::type_info& kind, std::string_view name);

    const SearchPath& files_;
    Random& random_;
    std::unique_ptr<Caches> caches_;
};

} // namespace kestrel
