#pragma once

#include <optional>
#include <string>
#include <vector>

// Which sheets draw a unit.
namespace kestrel::RoleAnimationConfig {

inline constexpr int mountCount = 10;

// The body sheet's name after "role_": "13005" on foot, "13005_q" riding, "13005_f" on a winged mount.
// Throws for a picture that is not in the table.
std::string getAniIndex(int picIndex, int horse = 0);

// None for a monster (job 0). Any sex but male shows the female figure, as the portraits do.
std::optional<int> getHeroAniIndex(int job, int sex);
int getMercenaryAniIndex(int job);
bool isHeroAniIndex(int picIndex);
bool hasWings(int horse);

// Every picture that a unit may have.
std::vector<int> allPictures();

} // namespace kestrel::RoleAnimationConfig
