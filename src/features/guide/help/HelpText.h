#pragma once

#include "contracts/HelpTopic.h"
#include "features/guide/Prose.h"

#include <map>

namespace kestrel {

// A line of a help page. It ends in a line break, whether or not its last key holds one.
struct HelpLine {
    HelpLine(const char* key) : phrases{key} {}
    HelpLine(Prose prose) : phrases(std::move(prose)) {}

    Prose phrases;
};

// The rule pages. Every number on them is part of their fixed text.
class HelpText {
public:
    // The Hong Kong and Taiwan edition, which has a main help of its own.
    static constexpr std::string_view platform_gangtai = "gangtai";

    explicit HelpText(std::string_view platformName);

    // In the current language.
    Runs page(HelpTopic topic) const;

private:
    struct Section {
        HelpLine title;
        std::vector<HelpLine> lines;
    };

    // Adds a section to the topic's page.
    void add(HelpTopic topic, const char* title, std::vector<HelpLine> lines);

    // Each has a file of its own.
    void addMainTopic();
    void addEquipmentTopics();
    void addHeroTopics();
    void addMercenaryTopics();
    void addAdventureTopics();
    void addClubTopics();
    void addCountryTopics();

    bool gangtai_;
    std::map<HelpTopic, std::vector<Section>> topics_;
};

} // namespace kestrel
