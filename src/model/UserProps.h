#pragma once

#include "model/Props.h"

#include <initializer_list>
#include <span>

namespace kestrel {

struct ConfigData;

// Turns the sources of a fighter's attributes into the panel that is shown. Nothing here rounds.
namespace UserProps {

// The tables to add up; they may be temporaries of the call.
struct Source {
    Source(const PropTable& props) : table(props) {}
    const PropTable& table;
};
using Sources = std::initializer_list<Source>;

// What a job has at a level with nothing worn.
PropTable getBaseProps(int job, int level);
// Adds every id of Props into `output`, and sets the critical damage.
void sumAllProps(PropTable& output, Sources sources);
// The sum, raised by its percentage boosts, with the derived rates.
PropTable getPanelProps(const ConfigData& cfg, int level, Sources sources);

// A mount's attributes as they enter a panel.
PropTable HorseProps(std::string_view horseep);
// As the mount's own page shows them: raised by the boosts of the equipment and the aura.
PropTable HorseProps(const ConfigData& cfg, std::string_view horseep, const PropTable& equipProps,
                     const PropTable& aura);
// A copy that holds every id of Props.
PropTable getHorseProps(const PropTable& table);

// The attributes of a sheet, in the order they are listed.
std::span<const int> getBasePropsIds();
std::span<const int> getGodPropsIds();

} // namespace UserProps
} // namespace kestrel
