/*
 * Composes the detail text of a piece of equipment or a medal as a list of coloured runs and puts
 * it into a panel. Both cards go through showDetailText(), which first clears what an earlier card
 * left there, found by tag. A piece's runs come from a short-lived EquipDescription, and its gem
 * strip is hung below once the text's height is known. The runs carry their own line breaks, so
 * their order is the layout.
 */
#include "ui/Details.h"

#include "model/Descriptions.h"
#include "model/Medals.h"
#include "ui/SlotPainters.h"
#include "ui/UICommon.h"

#include <fmt/format.h>

namespace kestrel::UICommon {
namespace {

// These tags are how the next call finds the nodes to remove, so no other child of a panel may use
// them.
constexpr int textTag = 9999;
constexpr int gemStripTag = 9998;
constexpr float nameSize = 30;
constexpr float mainSize = 25;
constexpr float noteSize = 20;

// Holds references to the user, the piece and the options, so it must not outlive the call that
// made it.
class EquipDescription {
public:
    EquipDescription(const User& user, const EquipRecord& piece, const EquipDetailOptions& options)
        : user_(user), cfg_(user.cfg), piece_(piece), options_(options) {}

    // Good for one call, since the collected runs are moved out at the end.
    Runs compose() {
        runs_.push_back(RTE(getEquipName(cfg_, piece_) + "\n", nameSize, starToColor(piece_.star)));
        if (piece_.ejob != JobId::any)
            runs_.push_back(jobLimitLine(piece_.ejob));
        addScore();
        runs_.push_back(RTE(mainAttribute() + "\n", mainSize, White));
        if (!piece_.pstr.empty())
            addSecondaryAttributes();
        if (piece_.isSuit() && options_.showSuit)
            addSuit();
        if (piece_.isAdvEquip() && options_.showArtifact)
            addArtifact();
        if (options_.showGems)
            addGems();
        return std::move(runs_);
    }

private:
    void note(std::string text, Rgb color) { runs_.push_back(RTE(std::move(text), noteSize, color)); }

    void addScore() {
        // The base score ends its line only when no upgrade score follows; otherwise the purple
        // part carries the line break.
        if (piece_.upscore == 0)
            return note(_TEXT("装备评分 {1}\n", piece_.basescore), White);
        note(_TEXT("装备评分 {1} ", piece_.basescore), White);
        note(fmt::format("+ {}\n", piece_.upscore), Purple);
    }

    std::string mainAttribute() const {
        const auto real = [this](double base) { return getRealPvalue(base, piece_.uplv); };
        // A piece whose first two properties are the least and greatest physical damage shows two
        // ranges from all four values. Any other piece shows p1 alone. Both are raised by the
        // strengthening level first.
        if (piece_.p1 != Props::MIN_PHYSIC_DMG || piece_.p2 != Props::MAX_PHYSIC_DMG)
            return getPropStr(cfg_, piece_.p1, static_cast<double>(real(piece_.p1value)));
        return _TEXT("物理伤害 {1} - {2}\n魔法伤害 {3} - {4}", real(piece_.p1value), real(piece_.p2value),
                     real(piece_.p3value), real(piece_.p4value));
    }

    void addSecondaryAttributes() {
        constexpr int lastListedApart = 4;
        const Rgb color = starToColor(piece_.star);
        if (options_.gemsApart) {
            for (int id = 1; id <= lastListedApart; ++id)
                note(attributeBesideItsGem(id), color);
        } else {
            note(itemPropTableToText3(cfg_, piece_.ptable), color);
        }
        if (piece_.luck > 0)
            note(_TEXT("幸运值  +{1}\n", piece_.luck), Purple);
    }

    // The piece's table already includes the gem's value, so it is taken off again: a table value
    // of 120 with a gem of 20 reads as 100 [gem +20]. A gem belongs to the attribute whose id
    // equals its type. Without such a gem, an attribute missing from the table gives an empty
    // string and so no line.
    std::string attributeBesideItsGem(int id) const {
        const GemRow* adding = nullptr;
        for (const int gem : piece_.socketedGems())
            if (const GemRow* row = cfg_.cfg_gem.find(gem); row && row->type == id)
                adding = row;
        const double value = piece_.ptable.get(id);
        if (!adding)
            return piece_.ptable.contains(id) ? getPropStr(cfg_, id, value) + "\n" : "";
        return fmt::format("{} [{} +{}]\n", getPropStr(cfg_, id, value - adding->value), adding->name,
                           adding->value);
    }

    void addSuit() {
        const SuitRow* found = cfg_.cfg_tz2.find(piece_.ismain);
        if (!found)
            return;
        const SuitRow& suit = *found;
        const auto theirs = options_.ismainNum.find(piece_.ismain);
        // A count given in the options goes before the one reckoned from the user's own equipment.
        const int worn = theirs != options_.ismainNum.end() ? theirs->second : user_.suitEquiped(piece_);
        note(suit.tzname + _TEXT(",已装备{1}/5", worn) + "\n" + _TEXT("战斗前可激活，激活后\n"), Green);
        // skill1 is in hundredths of the number shown, and one value serves all three bonuses: 250
        // reads as 2.5. They stay grey until every suit slot is filled.
        const double bonus = suit.skill1 / 100.0;
        note(_TEXT("伤害减免+{1}%\n", bonus) + _TEXT("伤害增加+{1}%\n", bonus) + _TEXT("幸运值+{1}\n", bonus),
             worn == std::ssize(WearSlot::ofSuit) ? Green : Rgb{128, 128, 128});
    }

    std::string artifactAttribute(int id, int level) const { return getArtifactPropStr(cfg_, id, level); }

    void addArtifact() {
        note(_TEXT("{1}星神器：\n", piece_.advlv), Red);
        for (const int id : piece_.artifactProps())
            note(artifactAttribute(id, piece_.advlv) + "\n", Red);
        if (options_.minUpLv)
            addWholeBodySteps(*options_.minUpLv);
    }

    // Lists for each artifact property the step reached and the one after it. With a star level of
    // 5 and a lowest slot of 3, step 3 is green and step 4 grey. A lowest of 0 leaves only the
    // grey step 1, and 7 is capped to a green step 5, followed by the line for the maximum.
    void addWholeBodySteps(int lowest) {
        const int active = std::min(lowest, piece_.advlv);
        for (const int id : piece_.artifactProps()) {
            if (lowest > 0)
                note(_TEXT("{1} [全身强化+{2}激活 已激活]\n", artifactAttribute(id, active), active),
                     ZrGreen);
            if (lowest < piece_.advlv)
                note(_TEXT("{1} [全身强化+{2}激活 未激活]\n", artifactAttribute(id, lowest + 1), lowest + 1),
                     ZrGrey);
        }
        if (lowest >= piece_.advlv)
            note(_TEXT("当前星级最大值\n"), ZrGrey);
    }

    void addGems() {
        // An id without a row in the gem table writes nothing.
        for (const int gem : piece_.socketedGems())
            if (const GemRow* row = cfg_.cfg_gem.find(gem))
                note(fmt::format("{} {}\n", row->name, getPropStr(cfg_, row->type, row->value)),
                     {245, 3, 247});
    }

    const User& user_;
    const ConfigData& cfg_;
    const EquipRecord& piece_;
    const EquipDetailOptions& options_;
    Runs runs_;
};

// Returns the height it adds below the text.
float addGemStrip(Node& panel, const std::vector<int>& gems, float textHeight) {
    constexpr float gap = 13;
    constexpr float stripHeight = 54;
    constexpr float pitch = 73;
    Node& strip = panel.addChild(panel.make<Node>(), 0, gemStripTag);
    strip.dock(anchor::topLeft, {0, -textHeight - gap});
    float x = 0;
    for (const int gem : gems) {
        // A gem id of 0 is an empty socket: it keeps its place in the row with a white frame and
        // no stone.
        Image& socket = strip.add<Image>(qualityFrame(gem == 0 ? Quality::white : Quality::purple));
        socket.setAnchor(anchor::topLeft).setScale(0.5F).setPosition({x, 0});
        if (gem != 0) {
            Image& stone = socket.add<Image>();
            loadExternalTexture(stone, fmt::format("res/item/{}.png", gem));
            // The stone is a child of the socket and shrinks with it, to 0.9 × 0.5 = 0.45 of its
            // own size. Its position is in the socket's unscaled measure.
            stone.setScale(0.9F).setPosition(socket.size().center());
        }
        x += pitch;
    }
    // 13 + 54 = 67, whatever the number of sockets.
    return gap + stripHeight;
}

std::string auraText(const AuraRow& aura, const MedalRecord& medal) {
    return fmt::format("Lv.{} {}\n\n{}{}", medal.blv, aura.bname, aura.tips,
                       auraAmount(aura, medal.bvalue, medal.blv));
}

} // namespace

RichText& showDetailText(Node& panel, Runs runs) {
    constexpr int order = 10;
    panel.removeChildByTag(textTag);
    // The strip goes too, or a medal shown after a piece would keep that piece's gems.
    panel.removeChildByTag(gemStripTag);
    RichText& text = createRichText(panel, std::move(runs));
    text.setName("txt_details").setTag(textTag).setOrder(order);
    text.setGround(Ground::panel);
    return text;
}

RichTextElement jobLimitLine(int job) {
    return RTE(_TEXT("只有 {1} 可以装备\n", ConfigData::getJobName(job)), noteSize, {255, 255, 0});
}

Size showEquipDetails(const User& user, Node& panel, const EquipRecord& piece,
                      const EquipDetailOptions& options) {
    // The text has to come first: showDetailText() removes any strip, and the new one is placed by
    // the text's height.
    Size size = showDetailText(panel, EquipDescription(user, piece, options).compose()).textSize();
    if (options.showGems && piece.sock > 0)
        size.height += addGemStrip(panel, piece.socketedGems(), size.height);
    return size;
}

Size showPetDetails(const User& user, Node& panel, const MedalRecord& medal) {
    Runs runs{RTE(getPetName(user.cfg, medal) + "\n\n", nameSize, OrangeE)};
    if (medal.pjob != JobId::any)
        runs.push_back(RTE(jobLimitLine(medal.pjob).text + "\n", noteSize, ZrGrey));
    runs.push_back(RTE(getPetProps(medal, user.ulv) + "\n", mainSize, White));
    // A medal whose aura id has no row ends after its properties.
    if (const AuraRow* aura = user.cfg.cfg_pet_buff.find(medal.auraid))
        runs.push_back(RTE(auraText(*aura, medal), mainSize, Color::BLUE));
    return showDetailText(panel, std::move(runs)).textSize();
}

} // namespace kestrel::UICommon
