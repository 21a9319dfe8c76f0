/*
 * Turns records and attribute values into display text, taking names, kinds and formats from the
 * config tables. Attribute lines pass through getPropStr to formatPropValue, which decides between
 * a plain number and a percentage. An empty string from there means that there is nothing to show,
 * and the callers test for it before adding a name or a line break.
 */
#include "model/Descriptions.h"

#include "core/Format.h"
#include "model/ConfigData.h"
#include "model/EquipRules.h"

#include <cmath>

namespace kestrel {
namespace {

// Rates are stored in 1/10000, so 1500 times this is 15 percent.
constexpr double percentPerRate = 0.01;

// Takes both ends of a range out of the table; only a complete range makes a line.
std::string takeRangeLine(PropTable& table, const std::string& caption, int lowId, int highId) {
    // Both ends leave the table before the test, so a lone end gets no line here and none from the
    // caller's later loop either.
    const auto low = table.extract(lowId);
    const auto high = table.extract(highId);
    if (!low || !high)
        return {};
    return fmt::format("{}{} - {}\n", caption, numberText(low.mapped()), numberText(high.mapped()));
}

} // namespace

std::string getEquipName(const ConfigData& cfg, const EquipRecord& piece) {
    const EquipRow* row = cfg.cfg_equip.find(piece.ceid);
    if (!row)
        return _TEXT("错误装备");
    // The level shown is the template's, rounded up to its step: a template of level 42 reads
    // "Lv.45".
    const std::string name = fmt::format("Lv.{} {}", shownEquipLevel(row->lv), row->ename);
    return piece.uplv > 0 ? fmt::format("{}+{}", name, piece.uplv) : name;
}

std::string getPetName(const ConfigData& cfg, const MedalRecord& medal) {
    const MedalRow* row = cfg.cfg_pet.find(medal.cpid);
    return row ? fmt::format("Lv.{} {}", row->plv, row->pname) : _TEXT("错误勋章");
}

std::string getPetProps(const MedalRecord& medal, int playerLevel) {
    // Uses the level in the medal's own record, whereas getPetName shows the one in its template
    // row.
    const MedalBonus bonus = medalBonus(medal.plv, playerLevel);
    return _TEXT("生命值+{1}\n魔法值+{2}\n", bonus.hp, bonus.mp);
}

std::string auraAmountText(const AuraRow& aura, double bvalue, int blv) {
    // Any type but VALUE counts as a rate here, so the text is not left empty: 150 a level at
    // level 3 is 450, shown as "+4.5%".
    const bool isPlainValue = aura.type == static_cast<int>(PropsType::VALUE);
    return formatPropValue(isPlainValue ? PropsType::VALUE : PropsType::RATE, bvalue * blv);
}

std::string formatPropValue(PropsType type, double value) {
    if (type == PropsType::VALUE)
        return checkedFormat("%+d", value);
    return type == PropsType::RATE ? checkedFormat("%+.1f%%", value * percentPerRate) : "";
}

std::string getPropStr(const ConfigData& cfg, int id, double value) {
    const PropRow& row = cfg.cfg_equip_prop.orBlank(id);
    const std::string shown = formatPropValue(row.type, value);
    return shown.empty() ? shown : row.name + " " + shown;
}

std::string getArtifactPropStr(const ConfigData& cfg, int id, int level) {
    return getPropStr(cfg, id, cfg.cfg_equip_prop.orBlank(id).valuePerArtifactLevel * level);
}

std::string itemPropTableToText3(const ConfigData& cfg, const PropTable& table) {
    // A copy, because taking the ranges out consumes entries; what remains gets the ordinary
    // lines.
    PropTable rest = table;
    std::string text = takeRangeLine(rest, _TEXT("物理伤害 "), Props::MIN_PHYSIC_DMG, Props::MAX_PHYSIC_DMG);
    text += takeRangeLine(rest, _TEXT("魔法伤害 "), Props::MIN_MAGIC_DMG, Props::MAX_MAGIC_DMG);
    for (const auto& [id, value] : rest)
        if (const std::string line = getPropStr(cfg, id, value); !line.empty())
            text += line + "\n";
    return text;
}

std::string getPropDesc(const ConfigData& cfg, int id, const std::vector<double>& values) {
    const std::string& format = cfg.cfg_equip_prop.at(id).desc;
    // Without values the format is returned as it stands, its placeholders unfilled.
    return values.empty()
               ? format
               : checkedFormatList(format, std::vector<FormatArgument>(values.begin(), values.end()));
}

std::string createPropDescText(const ConfigData& cfg, int id, const PropTable& panel) {
    std::vector<double> values;
    // The values must keep the order of the parameters, since the format's placeholders take them
    // by position.
    for (const int param : cfg.getPropsDescParams(id)) {
        const double value = panel.get(param);
        // Rates keep their fraction as percentages; other values lose theirs, so 190.7 becomes
        // 190.
        values.push_back(cfg.getPropType(param) == PropsType::RATE ? value * percentPerRate
                                                                   : std::trunc(value));
    }
    return getPropDesc(cfg, id, values);
}

} // namespace kestrel
