/*
 * Writes small pictures and frame sheets into a temporary package and checks what the asset store
 * makes of them. Whole files must come back pixel for pixel, while broken ones must fail with an
 * error that names the file or the frame. Some textures are made only when a draw or a prepare
 * call needs them, so those checks paint or prepare first. Purging depends on who still holds a
 * texture, which the strong and weak pointers control.
 */
#include "engine/formats/SheetDescription.h"
#include "engine/formats/TexFile.h"
#include "engine/graphics/Surface.h"
#include "engine/widgets/Image.h"
#include "tests/engine/graphics/PictureFixture.h"

#include <SDL_image.h>

namespace kestrel {
namespace {

using AssetsTest = PictureFixture;

TEST_F(AssetsTest, MeasuresAndLoadsEveryKindOfPictureOnce) {
    // No colour channel exceeds its alpha, as in 0x80402000 with alpha 0x80 and red 0x40, so the
    // colours count as already multiplied by alpha.
    const Pixels pixels{3, 2, {0, red, 0x80402000, green, 0x01010101, black}};
    savePng(pixels, file("a.png"));
    IMG_SaveJPG(toSurface(pixels).get(), file("a.jpg").c_str(), 90);
    writeFile(file("a.tex"), encodeTex(pixels, {1, 2, 3, 4}));
    for (const char* name : {"a.png", "a.jpg", "a.tex"})
        EXPECT_EQ(assets.pictureSize(name), Size(3, 2)) << name;

    // The sizes above were read from the encrypted file without a key, but its pixels need one.
    EXPECT_THAT([&] { assets.texture("a.tex"); }, failsNaming("resource key"));
    assets.setResourceKey({1, 2, 3, 4});
    EXPECT_EQ(assets.texture("a.tex")->pixels(), pixels);
    EXPECT_EQ(assets.texture("a.png")->pixels(), pixels);
    const TexturePtr photo = assets.texture("a.jpg");
    // JPEG loses detail, so its pixels are not compared with the source.
    EXPECT_TRUE(photo->traits(photo->box()).opaque);
    EXPECT_EQ(assets.texture("a.jpg"), photo);
}

TEST_F(AssetsTest, NamesThePictureThatIsMissingBrokenOrHuge) {
    savePng(Pixels::filled(8, 8, red), file("good.png"));
    std::string png = readFile(file("good.png"));
    // A PNG's signature and header chunk take 33 bytes, so 40 leave the size readable and the
    // pixel data cut off. The loop below expects the size to fail too, so this file is checked
    // apart from it.
    writeFile(file("cut.png"), png.substr(0, 40));
    // Byte 17 is the second of the big-endian width, so 8 becomes 0x7F0008, or 8323080.
    png[17] = 0x7F;
    writeFile(file("huge.png"), png);
    writeFile(file("text.png"), "no picture");
    writeFile(file("cut.jpg"), std::string("\xFF\xD8\xFF\xE0\0\0", 6));
    for (const char* name : {"missing.png", "huge.png", "text.png", "cut.jpg"}) {
        EXPECT_THAT([&] { assets.pictureSize(name); }, failsNaming(name));
        EXPECT_THAT([&] { assets.texture(name); }, failsNaming(name));
    }
    EXPECT_THAT([&] { assets.texture("cut.png"); }, failsNaming("cut.png"));
    writeSheet("wolf");
    // The frame wolf/1 is 10 by 10 and runs past the 8 by 8 picture.
    EXPECT_THAT([&] { assets.addSheet("wolf0.plist", "good.png"); }, failsNaming("wolf/1"));
}

TEST_F(AssetsTest, ADrawHasItsPicturesMadeAndDropsOnlyTheOneThatIsBroken) {
    const Pixels pixels = Pixels::filled(8, 8, red);
    savePng(pixels, file("good.png"));
    writeFile(file("cut.png"), readFile(file("good.png")).substr(0, 40));
    EXPECT_THAT([&] { assets.lazyTexture("missing.png"); }, failsNaming("missing.png"));
    std::vector<std::string> errors;
    // Replaces the fixture's handler, under which any reported error fails the test.
    stage.setErrorHandler([&](const std::string& message) { errors.push_back(message); });
    for (const char* name : {"cut.png", "good.png", "cut.png"})
        scene.add<Image>(name).setPosition({100, 100});

    // Two of the three images share cut.png, yet it is reported once.
    const DrawList list = painted();
    ASSERT_EQ(list.quads.size(), 1U);
    EXPECT_EQ(list.quads[0].texture->pixels(), pixels);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("cut.png")));
    EXPECT_THAT([&] { assets.texture("cut.png"); }, failsNaming("cut.png"));
}

// Noise, flat rows and slopes, so that the encoder picks every filter.
Pixels motley(int width, int height) {
    Random random(1);
    Pixels pixels = Pixels::filled(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each kind fills four rows before the next takes over, so row 21 lies in band 5 and
            // uses the first kind again.
            const std::array kinds{random.between(0, 255), 7 * x, x * y / 9,
                                   (x + y) * 2 + random.between(0, 5), random.between(0, 1)};
            const std::uint32_t alpha = kinds[y / 4 % kinds.size()] & 0xFF;
            pixels.row(y)[x] = alpha << 24 | alpha / 2 << 16 | alpha / 3 << 8 | alpha * x / width;
        }
    return pixels;
}

TEST_F(AssetsTest, ReadsAPlainPngAsTheGeneralDecoderDoes) {
    for (const int width : {1, 3, 101}) {
        const std::string name = fmt::format("{}.png", width);
        savePng(motley(width, 83), file(name));
        EXPECT_EQ(assets.texture(name)->pixels(), toPixels(*SurfacePtr(IMG_Load(file(name).c_str()))))
            << name;
    }
}

TEST_F(AssetsTest, CutsAnEncryptedSheetsFramesAcrossTilesAndKeepsItWhileOneIsShown) {
    const Pixels whole = motley(150, 140);
    const SheetDescription sheet{
        {{"wide", {{60, 50}, {90, 90}}, {}, {90, 90}}, {"dot", {{}, {1, 1}}, {}, {1, 1}}}};
    writeFile(file("a.plist"), sheet.write());
    writeFile(file("a.tex"), encodeTex(whole, {1, 2, 3, 4}));
    assets.setResourceKey({1, 2, 3, 4});
    assets.addSheet("a.plist", "a.tex");

    SpriteFrame shown = assets.frame("wide");
    shown.texture->prepare(assets.jobs());
    ASSERT_EQ(shown.source, Rect({}, {90, 90}));
    // The frame ends at column 60 + 90 = 150, the picture's width, so the start of the next row is
    // also the end of this one.
    for (int y = 0; y < 90; ++y)
        ASSERT_TRUE(std::equal(whole.row(50 + y) + 60, whole.row(51 + y), shown.texture->pixels().row(y)))
            << y;

    // Holding one frame keeps the whole sheet, so its other frame can still be found.
    assets.purgeUnused();
    EXPECT_NE(assets.findFrame("dot"), nullptr);
    // The exchange empties the frame, so from here on the test holds only a weak pointer.
    const std::weak_ptr<const Texture> watched = std::exchange(shown, {}).texture;
    assets.purgeUnused();
    EXPECT_TRUE(watched.expired());
}

TEST_F(AssetsTest, PurgesOnlySheetsThatNothingShows) {
    for (const std::string stem : {"wolf", "bear"}) {
        writeSheet(stem);
        assets.addSheet(stem + "0.plist", stem + "0.png");
    }
    const SpriteFrame shown = assets.frame("wolf/2");
    const std::weak_ptr<const Texture> bear = assets.frame("bear/1").texture;
    assets.purgeUnused();
    EXPECT_TRUE(bear.expired());
    EXPECT_EQ(assets.findFrame("bear/1"), nullptr);
    EXPECT_EQ(assets.frame("wolf/1").texture, shown.texture);

    assets.removeSheet("wolf0.plist");
    EXPECT_THAT([&] { assets.frame("wolf/1"); }, failsNaming("wolf/1"));
    savePng(Pixels::filled(1, 1), file("wolf0.png"));
    assets.purge();
    EXPECT_EQ(assets.pictureSize("wolf0.png"), Size(1, 1));
}

} // namespace
} // namespace kestrel
