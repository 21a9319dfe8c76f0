#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrel {

class Value;

inline constexpr int GUIDE_BOSS_MAX_STEP = 6;

// The steps of the one-shot hints that the server tracks: "boss", "partner", "delequipnew" and "club".
// A type that the server has not listed does nothing.
class HintGuides {
public:
    // What arming a hint puts on the screen.
    struct Plan {
        std::vector<std::string> marks;
        bool showsDialog = false;
    };

    // Takes the map of a "getGuideInfo" reply and returns the types to arm.
    std::vector<std::string> load(const Value& stepByType);

    std::optional<int> step(std::string_view type) const;
    Plan plan(std::string_view type, int playerLevel) const;
    // Whether the hint is still to be shown.
    bool isDue(std::string_view type, int playerLevel) const;
    // After the server accepted "viewGuide".
    void advance(std::string_view type);

private:
    std::map<std::string, int, std::less<>> steps_;
};

} // namespace kestrel
