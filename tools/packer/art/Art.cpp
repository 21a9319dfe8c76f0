// Reads the art recipes and plans a job for each picture, sheet, font and copy.
#include "engine/base/Error.h"
#include "engine/base/ResourceKey.h"
#include "engine/base/Strings.h"
#include "tools/packer/Steps.h"
#include "tools/packer/art/Outputs.h"
#include "tools/packer/recipe/Recipes.h"

namespace kestrel::packer {
namespace {

// A line of the form "NAME MEASURE name=value ... LAYER + LAYER".
struct Heading {
    std::string name;
    std::string measure;
    Variables settings;
    // A view of the line's own words, not a copy, so a Heading must not outlive its Line.
    WordSpan layers;

    Heading(const Line& line, const Variables& variables) {
        if (line.words.size() < 2)
            throw Error("expected a name and a size, a count or a file");
        name = substitute(line.words[0], variables);
        measure = substitute(line.words[1], variables);
        // Settings end at the first word that is not one. "digits.fnt SIZE spacing=1 a + b" gives
        // the setting spacing=1 and the layers "a + b". The check above makes the step past two
        // words valid.
        const auto firstLayer = std::find_if_not(line.words.begin() + 2, line.words.end(), isSetting);
        settings = readSettings({line.words.begin() + 2, firstLayer}, variables);
        layers = {firstLayer, line.words.end()};
    }
};

std::string withEnding(const std::string& name, const char* ending) {
    return Path(name).replace_extension(ending).string();
}

class ArtPlanner {
public:
    ArtPlanner(const Project& project, Plan& plan)
        : plan_(plan), folder_(project.content() / "art"), recipes_(project, folder_, ".art", plan),
          icons_(std::make_shared<IconSets>(project.iconSets)) {}

    void planAll() {
        recipes_.visitAll(plan_, [this](const Line& line, const Variables& variables) {
            const Heading heading(line, variables);
            // Tested before the endings, so a .png or .plist can be copied as it stands instead of
            // being drawn.
            if (heading.measure == "copy")
                planCopy(line, heading, variables);
            else if (heading.name.ends_with(".png") || heading.name.ends_with(".jpg"))
                planPicture(line, heading, variables);
            else if (heading.name.ends_with(".plist"))
                planSheet(line, heading, variables);
            else if (heading.name.ends_with(".fnt"))
                planFont(line, heading, variables);
            else
                throw Error("{} is no .png, .jpg, .plist or .fnt, and no copy", heading.name);
        });
    }

private:
    void planCopy(const Line& line, const Heading& heading, const Variables& variables) {
        if (heading.layers.size() != 1)
            throw Error("expected \"NAME copy FILE\"");
        // The file is looked up beside the recipe that names it, not from the top of the art
        // folder. Its bytes are read while planning, so they become part of the job's fingerprint.
        const Path file = line.file->parent_path() / substitute(heading.layers.front(), variables);
        plan_.addFile(line.origin, heading.name, readFile(file));
    }

    void planPicture(const Line& line, const Heading& heading, const Variables& variables) {
        // No option is read first, so a setting on a picture is refused as unknown.
        Options(heading.settings).refuseOthers();
        const Drawing drawing = readDrawing(line, heading, Extent::parse(heading.measure), variables);
        addJob(line, {heading.name}, {{heading.name, drawing}}, "",
               [](const auto& drawings, Composer& composer) {
                   const Bitmap picture = composer.render(drawings.front().drawing);
                   // planAll lets through .jpg and .png alone, so whatever is not .jpg here is a
                   // .png.
                   return std::vector{drawings.front().name.ends_with(".jpg") ? picture.jpeg()
                                                                              : picture.png()};
               });
    }

    void planSheet(const Line& line, const Heading& heading, const Variables& variables) {
        Options options(heading.settings);
        // Names the folder for a second pair of files; when it is not given, the sheet has one
        // pair.
        const std::string twin = options.text("encrypted");
        options.refuseOthers();
        if (!heading.layers.empty())
            throw Error("a sheet's frames go on the lines below it");

        std::vector<NamedDrawing> frames;
        recipes_.visit(line.body, variables, [&](const Line& animation, const Variables& inForce) {
            // The sheet's measure is the size of a frame. On the lines below it, the second word
            // is a frame count instead.
            readAnimation(animation, Extent::parse(heading.measure), inForce, frames);
        });
        // runJob matches files to names by position, so this order must agree with what makeSheet
        // returns. For res/a/hero.plist with the twin res/b, the outputs are res/a/hero.plist,
        // res/a/hero.png, res/b/hero.plist and res/b/hero.tex.
        Words outputs{heading.name, withEnding(heading.name, ".png")};
        std::string key;
        if (!twin.empty()) {
            const std::string name = (twin / Path(heading.name).filename()).string();
            outputs.insert(outputs.end(), {name, withEnding(name, ".tex")});
            // The key enters the fingerprint, so a new key makes the sheet due again. Sheets
            // without a twin leave it out and are not redrawn for it.
            key = fmt::format("{}", fmt::join(buildResourceKey(), " "));
        }
        addJob(line, outputs, std::move(frames), key, [twin](const auto& drawings, Composer& composer) {
            return makeSheet(drawings, !twin.empty(), composer);
        });
    }

    // The variables come by value, so what is set for one frame does not leak into the next
    // animation. The line is read anew for every frame, which lets its name and layers vary with
    // these variables.
    void readAnimation(const Line& line, Extent size, Variables variables,
                       std::vector<NamedDrawing>& frames) {
        const double count = toNumber(substitute(line.words.size() > 1 ? line.words[1] : "", variables));
        variables["frames"] = toText(count);
        for (int index = 0; index < count; ++index) {
            variables["frame"] = std::to_string(index + 1);
            // With 4 frames, t runs 0, 1/3, 2/3, 1 and reaches the end, while cycle runs 0, 0.25,
            // 0.5, 0.75 and stops short of it, so a loop does not show its first frame twice. For
            // a single frame the max avoids 0/0 and t is 0.
            variables["t"] = toText(index / std::max(1.0, count - 1));
            variables["cycle"] = toText(index / count);
            const Heading heading(line, variables);
            Options(heading.settings).refuseOthers();
            // The list is shared by the whole sheet, so a name is also refused when another
            // animation has used it.
            if (std::ranges::find(frames, heading.name, &NamedDrawing::name) != frames.end())
                throw Error("the frame {} is named twice", heading.name);
            frames.push_back({heading.name, readDrawing(line, heading, size, variables)});
        }
    }

    void planFont(const Line& line, const Heading& heading, Variables variables) {
        Options options(heading.settings);
        const std::string characters = options.text("chars", "0123456789");
        const int spacing = static_cast<int>(options.number("spacing", 0));
        options.refuseOthers();

        std::vector<NamedDrawing> glyphs;
        for (const char32_t character : decodeUtf8(characters)) {
            // The character goes in as a numeric reference made from its code point, 65 for A, so
            // one that has a meaning in markup is still taken as text.
            variables["char"] = fmt::format("&#{};", static_cast<unsigned>(character));
            glyphs.push_back({encodeUtf8({&character, 1}),
                              readDrawing(line, heading, Extent::parse(heading.measure), variables)});
        }
        const Path texture = withEnding(heading.name, ".png");
        // Spacing is in none of the drawings, so it is passed as detail; without that, a changed
        // spacing would leave the old font in place.
        addJob(line, {heading.name, texture}, std::move(glyphs), std::to_string(spacing),
               [=](const auto& drawings, Composer& composer) {
                   return makeFont(drawings, texture.filename(), spacing, composer);
               });
    }

    // Layers on the heading line come first, then those of the indented lines in their order. Both
    // go through addLayers, so a lower line may also hold several layers joined by "+".
    Drawing readDrawing(const Line& line, const Heading& heading, Extent size,
                        const Variables& variables) const {
        Drawing drawing{size};
        addLayers(heading.layers, line, variables, drawing);
        recipes_.visit(line.body, variables, [&](const Line& below, const Variables& inForce) {
            addLayers(below.words, below, inForce, drawing);
            if (!below.body.empty())
                throw Error("nothing may be indented under a layer");
        });
        return drawing;
    }

    void addLayers(WordSpan words, const Line& line, const Variables& variables, Drawing& drawing) const {
        // Cuts the art folder off the front of the recipe's folder, and relative_path then drops
        // the leading slash: content/art/heroes leaves "heroes". This relies on recipes lying
        // under folder_.
        const Path folder = line.file->parent_path().native().substr(folder_.native().size());
        while (!words.empty()) {
            const std::size_t length = std::ranges::find(words, "+") - words.begin();
            drawing.layers.push_back(Layer::parse(words.first(length), folder.relative_path(), variables));
            // Steps past the layer and its "+". For "a b + c" the first layer has 2 words and 3
            // are dropped; the last has 1 word, and min keeps the step within the span.
            words = words.subspan(std::min(length + 1, words.size()));
        }
    }

    // `detail` is whatever else the files depend on.
    template <class Make>
    void addJob(const Line& line, Words outputs, std::vector<NamedDrawing> drawings, std::string_view detail,
                Make make) {
        // The job is skipped while this fingerprint and its input files stay the same, so whatever
        // else shapes the result must be added here. Files the composer reads go through Inputs
        // and are tracked there.
        Job job{line.origin, std::move(outputs), Fingerprint().add(renderingStamp()).add(detail)};
        for (const auto& [name, drawing] : drawings)
            drawing.addTo(job.fingerprint.add(name));
        // The drawings are moved only now, after the loop has added them to the fingerprint. The
        // closure owns its copies and a share of the icon sets, because it runs after the planner
        // is gone.
        job.make = [make, drawings = std::move(drawings), folder = folder_, icons = icons_](Inputs& inputs) {
            Composer composer(folder, *icons, inputs);
            return make(drawings, composer);
        };
        plan_.jobs.push_back(std::move(job));
    }

    Plan& plan_;
    // Must stay declared before recipes_, which is constructed from it.
    Path folder_;
    Recipes recipes_;
    std::shared_ptr<IconSets> icons_;
};

} // namespace

void planArt(const Project& project, Plan& plan) {
    ArtPlanner(project, plan).planAll();
}

} // namespace kestrel::packer
