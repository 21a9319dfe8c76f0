/*
 * Shows frames through SDL's accelerated renderer. openGpuScreen returns null where that would be
 * missing or too slow, leaving the caller to draw otherwise. show() places the list's quads and
 * compares them with the last ones shown; equal quads cost no drawing, and others redraw the whole
 * frame. A texture is uploaded when first drawn and its copy is kept until the original dies or
 * the device is lost.
 */
#include "engine/host/Screen.h"

#include "engine/base/Error.h"
#include "engine/graphics/PlacedQuad.h"

#include <SDL.h>

namespace kestrel {
namespace {

using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

// For premultiplied colours.
SDL_BlendMode blendMode(Blend blend) {
    // The source is added whole, as its alpha is already multiplied in. Red 128 at alpha 128 over
    // 200 gives about 228 normally, while additive keeps all of the 200 and saturates at 255.
    const SDL_BlendFactor kept =
        blend == Blend::additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      kept, SDL_BLENDOPERATION_ADD);
}

// Merely trying an emulated OpenGL would cost 70 MiB for the rest of the run.
bool hasGraphicsDevice() {
    // Passing an error code makes a failed lookup count as absent instead of throwing.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

// OpenGL that is emulated on the processor calls itself accelerated, and is far slower than our compositor.
bool isEmulated(SDL_Renderer& renderer) {
    constexpr unsigned glRenderer = 0x1F01;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    // The question goes to the current OpenGL context, so the renderer must exist by now. No
    // answer counts as not emulated.
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* const device = getString ? getString(glRenderer) : nullptr;
    return device && (SDL_strstr(device, "llvmpipe") || SDL_strstr(device, "softpipe"));
}

// Where a quad's edges lie in its texture, from 0 to 1. A filtered quad stops at the centres of its
// outermost texels, or the next frame of the sheet would show.
Transform textureMapping(const PlacedQuad& quad) {
    if (!quad.texture)
        return {};
    const Size part{quad.source.width(), quad.source.height()};
    // The transform maps a unit square to the canvas, so an upright quad whose a equals the source
    // width, mirrored or not, is drawn texel for texel and needs no inset.
    const Point inset{std::abs(quad.transform.a) == part.width ? 0 : 0.5,
                      std::abs(quad.transform.d) == part.height ? 0 : 0.5};
    const Size whole = quad.texture->size();
    // Applied from right to left. For a source 16 wide at 32 in a texture of 128, the edges are
    // 32/128 and 48/128 at full size, but 32.5/128 and 47.5/128 when scaled.
    return Transform::scaling(1 / whole.width, 1 / whole.height) *
           Transform::translation(Point{quad.source.left, quad.source.top} + inset) *
           Transform::scaling(part.width - 2 * inset.x, part.height - 2 * inset.y);
}

// An upright quad is cut to its bounds here, so that only turned ones need a clip rectangle.
std::array<SDL_Vertex, 4> corners(const PlacedQuad& quad) {
    const Transform toTexture = textureMapping(quad);
    const auto channel = [&](int shift) { return static_cast<Uint8>(quad.color >> shift); };
    const SDL_Color color{channel(16), channel(8), channel(0), channel(24)};
    const auto corner = [&](bool right, bool bottom) {
        Point unit{right, bottom};
        Point at = quad.transform.apply(unit);
        if (quad.upright()) {
            at = {right ? quad.bounds.right : quad.bounds.left,
                  bottom ? quad.bounds.bottom : quad.bounds.top};
            // Finds which part of the picture the cut edge shows, so that cutting does not squeeze
            // it: with tx 10 and a 100, a left bound of 30 gives 0.2. The clamp covers bounds that
            // reach past the quad. Neither a nor d may be 0.
            unit = {std::clamp((at.x - quad.transform.tx) / quad.transform.a, 0.F, 1.F),
                    std::clamp((at.y - quad.transform.ty) / quad.transform.d, 0.F, 1.F)};
        }
        const Point texel = toTexture.apply(unit);
        return SDL_Vertex{{at.x, at.y}, color, {texel.x, texel.y}};
    };
    // Clockwise from the top left; the triangle indices in draw() rely on this order.
    return {corner(false, false), corner(true, false), corner(true, true), corner(false, true)};
}

class GpuScreen final : public Screen {
public:
    explicit GpuScreen(RendererPtr renderer) : renderer_(std::move(renderer)) {}

    // Measured in output pixels, which can outnumber the window's own units on a dense display.
    Box extent() const override {
        Box box;
        SDL_GetRendererOutputSize(renderer_.get(), &box.right, &box.bottom);
        return box;
    }

    std::int64_t show(const DrawList& list, const Box& area) override {
        std::vector<PlacedQuad> quads = placeQuads(list, area.width(), area.height());
        // The exchange stands first so that the flag is used up even when the quads differ as
        // well.
        if (!std::exchange(afresh_, false) && quads == shown_)
            return 0;
        shown_ = std::move(quads);
        // Comes after the old quads are replaced, as they may have held the last references, and
        // before drawing, as a new texture could take a dead one's address and find its copy.
        std::erase_if(uploads_, [](const auto& entry) { return entry.second.original.expired(); });

        const SDL_Rect viewport{area.left, area.top, area.width(), area.height()};
        SDL_RenderSetViewport(renderer_.get(), &viewport);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        // Clears the whole target regardless of the viewport, so the margins around the area turn
        // black too.
        SDL_RenderClear(renderer_.get());
        for (const PlacedQuad& quad : shown_)
            draw(quad);
        SDL_RenderPresent(renderer_.get());
        return area.area();
    }

    void invalidate() override { afresh_ = true; }

    void deviceLost() override {
        uploads_.clear();
        invalidate();
    }

private:
    struct Upload {
        // Weak, so that an upload does not keep its original alive.
        std::weak_ptr<const Texture> original;
        std::shared_ptr<SDL_Texture> copy;
    };

    SDL_Texture* uploaded(const TexturePtr& texture) {
        if (const auto known = uploads_.find(texture.get()); known != uploads_.end())
            return known->second.copy.get();
        const Pixels& pixels = texture->pixels();
        SDL_Texture* const copy = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        if (!copy)
            throw Error("cannot upload a texture: {}", SDL_GetError());
        // Stored at once, so that the map owns the copy before anything else is done with it.
        uploads_[texture.get()] = {texture, {copy, SDL_DestroyTexture}};
        SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
        SDL_UpdateTexture(copy, nullptr, pixels.data.data(),
                          pixels.width * static_cast<int>(sizeof(std::uint32_t)));
        return copy;
    }

    void draw(const PlacedQuad& quad) {
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_Texture* const texture = quad.texture ? uploaded(quad.texture) : nullptr;
        if (texture)
            SDL_SetTextureBlendMode(texture, blendMode(quad.blend));
        else
            SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(quad.blend));
        const SDL_Rect clip{quad.bounds.left, quad.bounds.top, quad.bounds.width(), quad.bounds.height()};
        // Null also lifts the clip that an earlier turned quad left behind.
        SDL_RenderSetClipRect(renderer_.get(), quad.upright() ? nullptr : &clip);
        const std::array vertices = corners(quad);
        SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), vertices.size(), triangles.data(),
                           triangles.size());
    }

    // Declared before the uploads, so it is destroyed after them: SDL's textures must go before
    // their renderer.
    RendererPtr renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::vector<PlacedQuad> shown_;
    bool afresh_ = true;
};

} // namespace

std::unique_ptr<Screen> openGpuScreen(SDL_Window& window) {
    const char* const chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver chosen by hint is taken at its word, skipping the tests for a device and for
    // emulation; only "software" is turned down.
    if (chosen ? SDL_strcasecmp(chosen, "software") == 0 : !hasGraphicsDevice())
        return nullptr;
    // Must be set before the renderer is created, which is when SDL reads it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    RendererPtr renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
        SDL_DestroyRenderer);
    // Setting the blend mode doubles as a test, since not every driver supports custom ones. On
    // failure the renderer is destroyed on return.
    if (!renderer || (!chosen && isEmulated(*renderer)) ||
        SDL_SetRenderDrawBlendMode(renderer.get(), blendMode(Blend::normal)) != 0)
        return nullptr;
    return std::make_unique<GpuScreen>(std::move(renderer));
}

} // namespace kestrel
