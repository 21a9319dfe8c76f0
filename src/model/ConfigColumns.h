#pragma once

#include "engine/base/Json.h"
#include "model/ConfigData.h"

// Which column of the game data fills which member of a row.
namespace kestrel {

// One row of the file. Every cell is a text; a missing one reads as empty. The columns are mostly read in the
// order the file writes them, so the search for one starts after the last found.
class RowCells {
public:
    explicit RowCells(const Json& row) : row_(row) {}

    void read(std::string_view column, std::string& target) const { target = text(column); }
    void read(std::string_view column, double& target) const { target = toNumber(text(column)); }
    void read(std::string_view column, Whole& target) const { target = toWhole(text(column)); }
    void read(std::string_view column, int& target) const { target = toInt(toWhole(text(column))); }
    void read(std::string_view column, std::vector<int>& target) const { target = splitIds(text(column)); }

private:
    std::string_view text(std::string_view column) const;

    const Json& row_;
    mutable std::size_t next_ = 0;
};

void readRow(const RowCells& cells, ItemRow& row);
void readRow(const RowCells& cells, EquipRow& row);
void readRow(const RowCells& cells, SuitCostRow& row);
void readRow(const RowCells& cells, SuitRow& row);
void readRow(const RowCells& cells, SkillRow& row);
void readRow(const RowCells& cells, SkillExpRow& row);
void readRow(const RowCells& cells, MapRow& row);
void readRow(const RowCells& cells, BossRow& row);
void readRow(const RowCells& cells, LevelRow& row);
void readRow(const RowCells& cells, VipRow& row);
void readRow(const RowCells& cells, BuyCoinRow& row);
void readRow(const RowCells& cells, WarRewardRow& row);
void readRow(const RowCells& cells, ActivityRow& row);
void readRow(const RowCells& cells, ActivityTierRow& row);
void readRow(const RowCells& cells, MountRow& row);
void readRow(const RowCells& cells, MedalRow& row);
void readRow(const RowCells& cells, AuraRow& row);
void readRow(const RowCells& cells, GemRow& row);
void readRow(const RowCells& cells, ComputerPlayerRow& row);
void readRow(const RowCells& cells, SignatureRow& row);
void readRow(const RowCells& cells, TitleRow& row);
void readRow(const RowCells& cells, TowerRow& row);
void readRow(const RowCells& cells, DarkTowerRow& row);
void readRow(const RowCells& cells, TrialRow& row);
void readRow(const RowCells& cells, ClubSkillRow& row);
void readRow(const RowCells& cells, BuffRow& row);
void readRow(const RowCells& cells, PropRow& row);

} // namespace kestrel
