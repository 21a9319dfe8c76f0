#pragma once

#include "model/Records.h"

// The texts that name and describe pieces, medals and attributes.
namespace kestrel {

struct AuraRow;
struct ConfigData;

// "Lv.45 Iron Sword+3"
std::string getEquipName(const ConfigData& cfg, const EquipRecord& piece);
std::string getPetName(const ConfigData& cfg, const MedalRecord& medal);
// Two lines: the HP and the MP that the medal gives.
std::string getPetProps(const MedalRecord& medal, int playerLevel);
// What a medal's aura adds at its level: "+30", or "+4.5%" for a rate.
std::string auraAmountText(const AuraRow& aura, double bvalue, int blv);

// "+120", or "+15.0%" for a rate of 1500; "" for any other kind.
std::string formatPropValue(PropsType type, double value);
// The attribute's name and its value; "" for an attribute of no kind or without a row.
std::string getPropStr(const ConfigData& cfg, int id, double value);
// An artifact's attribute at a number of stars.
std::string getArtifactPropStr(const ConfigData& cfg, int id, int level);
// A line for each attribute, the two damage ranges first. Every line ends in a line break.
std::string itemPropTableToText3(const ConfigData& cfg, const PropTable& table);

// The attribute's description filled with the values; the bare format when there are none.
std::string getPropDesc(const ConfigData& cfg, int id, const std::vector<double>& values = {});
// The same, filled from a panel: "Max HP: 190".
std::string createPropDescText(const ConfigData& cfg, int id, const PropTable& panel);

} // namespace kestrel
