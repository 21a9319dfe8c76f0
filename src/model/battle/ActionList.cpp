// Turns the action strings of a stage into ticks.
#include "model/battle/BattleProtocol.h"

#include "engine/base/Strings.h"
#include "model/ConfigData.h"

#include <algorithm>
#include <limits>

namespace kestrel {
namespace {

using Actions = std::vector<BattleAction>;

// Values stay far enough from the limits of Whole to be negated and summed.
Whole bounded(Whole value) {
    // Half the limit, so that merge can add two bounded values without overflow before it clamps
    // the sum again.
    constexpr Whole largest = std::numeric_limits<Whole>::max() / 2;
    return std::clamp(value, -largest, largest);
}

// Reads one comma-separated action whose first field is its type. Text that does not begin with a
// number becomes an UnknownAction instead of stopping the stage.
BattleAction readAction(const std::string& text) {
    const std::vector<std::string> fields = split(text, ',');
    if (fields.empty() || !parseNumber(fields[0]))
        return UnknownAction{};

    const auto whole = [&](std::size_t position) {
        // Positions count from 1, and a missing field reads as 0, so short strings are accepted.
        return position <= fields.size() ? bounded(toWhole(fields[position - 1])) : 0;
    };
    const auto field = [&](std::size_t position) { return toInt(whole(position)); };
    switch (static_cast<ActionType>(field(1))) {
    case ActionType::ATTACK:
        // An attack is read with exactly one hit, from fields 4 to 6; Grouping later joins further
        // hits to it.
        return Attack{field(2), field(3), {{field(4), static_cast<DamageType>(field(5)), whole(6)}}};
    case ActionType::DO_BUFF:
        return BuffTrigger{field(2), field(3), field(4), whole(6)};
    case ActionType::RESIST_BUFF:
        return BuffResist{field(2), field(3)};
    case ActionType::UPDATE_BUFF_STATE:
        return BuffState{field(2), field(3), field(4)};
    }
    // A type that is a number but has no case keeps that number.
    return UnknownAction{whole(1)};
}

SkillTarget targetOf(const Attack& attack, const ConfigData& config) {
    return static_cast<SkillTarget>(config.getSkillTarget(attack.skillId));
}

// What a multi-target skill did, sorted so that its hits play together.
class SetAside {
public:
    void add(const BattleAction& action) {
        if (std::holds_alternative<Attack>(action))
            hits_.push_back(action);
        else if (const auto* trigger = std::get_if<BuffTrigger>(&action))
            merge(*trigger);
        else
            states_.push_back(action);
    }

    void moveTo(Actions& output) {
        // Hits go first and side by side, so that Grouping can join them into one attack; the
        // merged triggers come last.
        output.insert(output.end(), hits_.begin(), hits_.end());
        output.insert(output.end(), states_.begin(), states_.end());
        output.insert(output.end(), triggers_.begin(), triggers_.end());
        *this = {};
    }

private:
    // Triggers of the same buff on the same target become one, at the place of the first: values
    // 30 and 20 play as a single 50.
    void merge(const BuffTrigger& trigger) {
        const auto kept = std::ranges::find_if(triggers_, [&](const BuffTrigger& earlier) {
            return earlier.target == trigger.target && earlier.buffId == trigger.buffId;
        });
        if (kept == triggers_.end())
            triggers_.push_back(trigger);
        else
            kept->value = bounded(kept->value + trigger.value);
    }

    Actions hits_;
    Actions states_;
    std::vector<BuffTrigger> triggers_;
};

// Reorders what one unit did in one turn.
Actions preProcess(const Value& log, const ConfigData& config) {
    Actions output;
    SetAside setAside;
    // True at the start, so whatever precedes the first attack keeps its place in the output.
    bool beforeAttack = true;
    bool paid = false;
    for (const Value& text : log.list()) {
        BattleAction action = readAction(text.text());
        auto* attack = std::get_if<Attack>(&action);
        if (!attack) {
            // After a single or multi-times attack the action follows directly; after another kind
            // it waits in setAside until the next flush.
            beforeAttack ? output.push_back(action) : setAside.add(action);
            continue;
        }
        const SkillTarget target = targetOf(*attack, config);
        beforeAttack = isSingleAttack(target) || isMultiTimesAttack(target);
        // exchange returns the earlier value, so the turn's first multi-times attack gets mpFree
        // false and each later one true.
        if (isMultiTimesAttack(target))
            attack->mpFree = std::exchange(paid, true);
        if (beforeAttack) {
            // What an earlier multi-target skill left waiting must come out before this attack, or
            // the two would play in the wrong order.
            setAside.moveTo(output);
            output.push_back(action);
        } else if (isMultiAttack(target)) {
            // An attack of none of the three target kinds is not output, yet the actions after it
            // are still set aside.
            setAside.add(action);
        }
    }
    // Flushes a multi-target skill that ends the turn; without this its actions would be lost.
    setAside.moveTo(output);
    return output;
}

// Appends one unit's actions to the ticks of the stage.
class Grouping {
public:
    Grouping(ActionList& ticks, const ConfigData& config) : ticks_(ticks), config_(config) {}

    void operator()(const BuffState& state) {
        // The unit's first buff state opens a tick. Later ones join the last tick, even when it
        // already holds a deed.
        if (phase_ == Phase::start) {
            ticks_.emplace_back();
            phase_ = Phase::leading;
        }
        append(state);
    }

    void operator()(const BuffTrigger& trigger) { beginTickWith(trigger); }
    void operator()(const UnknownAction& unknown) { beginTickWith(unknown); }

    void operator()(const BuffResist& resist) {
        // A resist opens a tick only when the stage has none. As a unit's first action it joins
        // the last tick of the unit before, and phase_ stays at start.
        if (ticks_.empty())
            ticks_.emplace_back();
        append(resist);
    }

    void operator()(const Attack& attack) {
        // attackOpen_ is checked first because openAttack needs the very last action to be an
        // Attack. A joined attack adds its hit alone; the skill and mpFree of the open one stand.
        if (attackOpen_ && continues(openAttack(), attack))
            openAttack().hits.push_back(attack.hits.front());
        else
            beginTickWith(attack);
        // Set after beginTickWith, since append clears the flag.
        attackOpen_ = true;
    }

private:
    // Buff states that lead a unit's turn open a tick which its first deed joins.
    enum class Phase { start, leading, other };

    Attack& openAttack() { return std::get<Attack>(ticks_.back().back()); }

    // Skill ids are not compared: attacks join when both or neither are multi-target, and a
    // multi-times attack starts afresh each time.
    bool continues(const Attack& open, const Attack& next) const {
        const SkillTarget target = targetOf(next, config_);
        return !isMultiTimesAttack(target) && isMultiAttack(target) == isMultiAttack(targetOf(open, config_));
    }

    void beginTickWith(BattleAction action) {
        // Two leading states, an attack and a trigger thus make two ticks: the states with the
        // attack, then the trigger.
        if (phase_ != Phase::leading)
            ticks_.emplace_back();
        phase_ = Phase::other;
        append(std::move(action));
    }

    void append(BattleAction action) {
        ticks_.back().push_back(std::move(action));
        attackOpen_ = false;
    }

    ActionList& ticks_;
    const ConfigData& config_;
    Phase phase_ = Phase::start;
    bool attackOpen_ = false;
};

} // namespace

ActionList BattleProtocol::createActionList(const Value& turns, const ConfigData& config) {
    ActionList ticks;
    for (const Value& turn : turns.list()) {
        for (const Value& entry : turn.list()) {
            // A new Grouping for each entry keeps one unit's attack from extending another's,
            // while the ticks are shared by the whole stage.
            Grouping grouping(ticks, config);
            for (const BattleAction& action : preProcess(entry["log"], config))
                std::visit(grouping, action);
        }
    }
    return ticks;
}

} // namespace kestrel
