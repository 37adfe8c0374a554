/*
 * Reads the game's CSV tables and returns a list of problems, each with its file, row, column and
 * a message that says what to write instead. DataCheck::Run sets the assets root, then hands one
 * Checker through a fixed chain of check functions, one function per table or group of related
 * tables. The Checker remembers which tables loaded, which row ids they hold and which columns
 * their headers lack, and later functions rely on that memory to test references from one table
 * into another. Many row checks just call a table's accessor and drop the result, because a cell
 * the accessor cannot read is reported into the same list. The order of the chain therefore
 * matters: a table must be loaded before another table's references into it are tested.
 */
#include "data/DataCheck.h"

#include "data/AchievementData.h"
#include "data/AchievementType.h"
#include "data/ActivityData.h"
#include "data/BuySkillData.h"
#include "data/ClearanceRedPaperData.h"
#include "data/CommonGiftAwardData.h"
#include "data/ConvertCenterData.h"
#include "data/DailyMissionData.h"
#include "data/DataReport.h"
#include "data/GameLevelData.h"
#include "data/GameLevelModel.h"
#include "data/GamePlayingActivityData.h"
#include "data/GuideTextData.h"
#include "data/IDTool.h"
#include "data/ItemData.h"
#include "data/ItemGroupData.h"
#include "data/ItemType.h"
#include "data/LevelData.h"
#include "data/LuckyNumbersData.h"
#include "data/MissionData.h"
#include "data/ModelAnimationData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/PropType.h"
#include "data/RandomPhoneNumData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/ShopData.h"
#include "data/SignInData.h"
#include "data/StrengthData.h"
#include "data/TurnplateData.h"
#include "data/WuJingConfigData.h"
#include "data/WuJingScenepathData.h"
#include "engine/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <set>

namespace {

using IdList = std::optional<std::vector<int>>;

// Counts an absent list as 0 entries, so a cell that yields no list and one that yields an empty
// list look the same to RequireSameLength.
size_t SizeOf(const IdList& list) { return list ? list->size() : 0; }

// Cuts text at each split character and keeps empty pieces: "5=200|" gives "5=200" and "", and an
// empty text gives one empty piece, so the result is never empty. The pieces are views into text,
// so the string behind it must outlive them.
std::vector<std::string_view> Split(std::string_view text, char split) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(split, start);
        // No further separator: the rest of the text, possibly empty, is the last piece and ends
        // the loop.
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Walks the tables once. Problems found by the tables' own accessors arrive through the
// DataReport collection; the checker adds its own to the same list so they keep their order.
class Checker {
public:
    // Moves the collected list out of the checker, so call it last, after the final check has run.
    std::vector<DataProblem> Finish() { return std::move(collection_.Problems()); }

    // Row and column are free text because not every problem belongs to a cell: Load passes "-"
    // for a missing file and "header" as the row for a missing column. The file name comes from
    // the table itself.
    void Add(const IData& table, std::string row, std::string column, std::string message) {
        collection_.Problems().push_back(
            {table.GetFileName(), std::move(row), std::move(column), std::move(message)});
    }

    // Reloads table and notes what keeps it from being read. True when its rows can be checked.
    bool Load(IData& table, std::string_view resource, std::initializer_list<std::string_view> columns) {
        // Has to run first: the resource flag, load problems, columns and row ids read below all
        // describe this load.
        table.InitData(std::string(resource));
        if (!table.HasResource()) {
            Add(table, "-", "-",
                fmt::format("the table file is missing; add {}.csv to the assets folder", resource));
            return false;
        }
        // Load problems are copied into the common list even when the table can still be used, so
        // they come before the problems found in its rows.
        for (const DataProblem& problem : table.GetLoadProblems()) {
            collection_.Problems().push_back(problem);
        }
        // A file that did not load leaves no rows behind, only its problems.
        if (!table.GetLoadProblems().empty() && table.GetRowIds().empty()) {
            return false;
        }
        // A missing column is reported once here and does not fail the load. Callers ask Has
        // before they touch the column, which keeps one header mistake from turning into a report
        // for each row.
        for (const std::string_view column : columns) {
            const auto& present = table.GetColumns();
            if (std::find(present.begin(), present.end(), column) == present.end()) {
                Add(table, "header", std::string(column),
                    fmt::format("the column is missing; add {} to the header line", column));
                missingColumns_.insert({&table, std::string(column)});
            }
        }
        // Only ids that parse as whole numbers enter the set. A row with another id is reported
        // once and then left out of the checks that walk Ids. The set also sorts the ids and folds
        // equal numbers into one.
        for (const std::string& rowId : table.GetRowIds()) {
            if (const auto id = ConvertTool::ParseInt(rowId)) {
                ids_[&table].insert(*id);
            } else {
                Add(table, rowId, "Id", "the row id is not a whole number; write a decimal integer");
            }
        }
        // Reached only when the load succeeded, although columns may be missing. Tables that
        // returned early above stay out of the set, and RequireRows then skips references into
        // them.
        usable_.insert(&table);
        return true;
    }

    // False both for a table that failed to load and for one that has not been loaded yet.
    bool Usable(const IData& table) const { return usable_.contains(&table); }

    // Answers from the list of columns found missing, so it is also true for a column that Load
    // was not asked about or a table that was never loaded. Ask only after Load, and only for
    // columns named in its list.
    bool Has(const IData& table, std::string_view column) const {
        return !missingColumns_.contains({&table, std::string(column)});
    }

    // Not const because the lookup creates an empty set for a table seen for the first time. The
    // returned reference stays good while other tables are added, since std::map does not move its
    // elements; loops over one table's ids depend on this when they look up rows of another.
    const std::set<int>& Ids(const IData& table) { return ids_[&table]; }

    // Also false for a table that was not loaded; test Usable first where that difference matters.
    bool RowExists(const IData& table, int id) { return Ids(table).contains(id); }

    // Tables walked by row number must hold rows 1 .. n, nothing else.
    void RequireRowsNumbered(const IData& table) {
        // The expected range comes from how many distinct ids there are. With ids 1, 2 and 4 the
        // count is 3, so the first loop reports row 3 as missing and the second reports row 4 as
        // outside 1 to 3. One gap therefore shows up as two problems, one for each end of the
        // repair.
        const std::set<int>& ids = Ids(table);
        const int count = static_cast<int>(ids.size());
        for (int id = 1; id <= count; ++id) {
            if (!ids.contains(id)) {
                Add(table, std::to_string(id), "Id",
                    fmt::format("row {} is missing; the rows must be numbered 1 to {} without gaps", id,
                                count));
            }
        }
        for (const int id : ids) {
            if (id < 1 || id > count) {
                Add(table, std::to_string(id), "Id",
                    fmt::format("row id {} is outside 1 to {}; number the rows 1, 2, 3 ... without gaps", id,
                                count));
            }
        }
    }

    // Every id of list must be a row of target (when target could be read).
    void RequireRows(const IData& table, int row, std::string_view column, const std::vector<int>& list,
                     IData& target) {
        // Without the target's rows each reference would look broken and bury the real cause,
        // which Load has already reported for the target. The price is that a target loaded too
        // late is skipped without a word.
        if (!Usable(target)) {
            return;
        }
        // The problem is filed under the table that holds the reference, not the target. An id
        // listed twice in the cell is reported twice.
        for (const int id : list) {
            if (!RowExists(target, id)) {
                Add(table, std::to_string(row), std::string(column),
                    fmt::format(
                        "refers to {} row {}, which does not exist; add that row or use an existing id",
                        target.GetFileName(), id));
            }
        }
    }

    // Compares only the number of entries, for lists that belong together by position. The problem
    // is filed under the second column: with 3 entries in first and 2 in second, the message says
    // that second has 2 entries but first has 3.
    void RequireSameLength(const IData& table, int row, std::string_view first, size_t firstSize,
                           std::string_view second, size_t secondSize) {
        if (firstSize != secondSize) {
            Add(table, std::to_string(row), std::string(second),
                fmt::format("has {} entries but {} has {}; give each entry of {} its partner here",
                            secondSize, first, firstSize, first));
        }
    }

    void RequireNotEmpty(const IData& table, int row, std::string_view column, const std::string& cell,
                         std::string_view what) {
        if (cell.empty()) {
            Add(table, std::to_string(row), std::string(column), fmt::format("is empty; {}", what));
        }
    }

private:
    // The list both sources write to: Add pushes into it directly, and it receives what the table
    // accessors report. It lives as long as the checker, so accessors must be called while the
    // checker exists.
    DataReport::Collection collection_;
    // Tables are recognised by address here and in the two members below. That works because each
    // table is reached through its Instance(), so the same object comes back in every check
    // function.
    std::set<const IData*> usable_;
    std::set<std::pair<const IData*, std::string>> missingColumns_;
    // Whole-number row ids of each table, filled by Load and read through Ids.
    std::map<const IData*, std::set<int>> ids_;
};

// Road loops need at least two points to make a road.
void CheckRoads(Checker& check) {
    RoadData& roads = RoadData::Instance();
    // When only the Content column is missing there is nothing to examine here, but the road table
    // still counts as usable, so road ids named by other tables can still be looked up.
    if (!check.Load(roads, RoadData::kResource, {"Content"}) || !check.Has(roads, "Content")) {
        return;
    }
    for (const int id : check.Ids(roads)) {
        const size_t points = roads.GetPointList(id).size();
        if (points < 2) {
            check.Add(
                roads, std::to_string(id), "Content",
                fmt::format("has {} usable points; a road needs at least two points x*y*z separated by ^",
                            points));
        }
    }
}

// Has to run before the level and endless checks, which look up item group ids in the rows loaded
// here.
void CheckItemGroups(Checker& check) {
    ItemGroupData& groups = ItemGroupData::Instance();
    if (!check.Load(groups, ItemGroupData::kResource, {"Content"}) || !check.Has(groups, "Content")) {
        return;
    }
    for (const int id : check.Ids(groups)) {
        // Called for its reports only; the parsed content is not needed.
        groups.GetContentList(id);
    }
}

// Checks the ids in two passes before the cells: first each id is split into type and level, then
// the set of types is tested for missing levels. The rows loaded here are also the targets for
// opponents in the level table and characters in the sign-in table.
void CheckModels(Checker& check) {
    ModelData& models = ModelData::Instance();
    if (!check.Load(models, ModelData::kResource,
                    {"Name",        "Desc",       "PrefabName",   "MechaPrefabName", "VorlaxSound",
                     "ChangeSound", "PlayerIcon", "RoleIcon",     "UpgradeCostType", "UpgradeCost",
                     "MaxLevel",    "SkillLevel", "LevelSkill",   "LevelSkillIcon",  "LevelSkillDesc",
                     "IsUse",       "RunSpeed",   "Acceleration", "OppRunSpeed",     "OppAccleration",
                     "ShapeTime"})) {
        return;
    }
    // Levels found for each type. Being ordered by type, its last key is the highest type in use.
    std::map<int, std::set<int>> levelsByType;
    for (const int id : check.Ids(models)) {
        // Following the scheme given in the message below, id 203 stands for type 2, level 3.
        const int type = IDTool::GetModelType(id);
        const int level = IDTool::GetModelLevel(id);
        if (type < 1 || level < 1 || level > ModelData::kLevelsPerType) {
            check.Add(
                models, std::to_string(id), "Id",
                "is not a character id; write type * 100 + level with type 1, 2, 3 ... and level 1 to 5");
            // Keeps a malformed id out of levelsByType, where it could raise the highest type and
            // cause false reports about missing levels.
            continue;
        }
        levelsByType[type].insert(level);
    }
    // The empty test is needed because rbegin() of an empty map must not be dereferenced.
    const int typeCount = levelsByType.empty() ? 0 : levelsByType.rbegin()->first;
    // Runs over every number up to the highest type, not just the types found. If types 1 and 3
    // exist and 2 does not, type 2 gets a report for each of its levels.
    for (int type = 1; type <= typeCount; ++type) {
        // For a type without rows the lookup creates an empty set, so each of its levels counts as
        // missing.
        const std::set<int>& levels = levelsByType[type];
        for (int level = 1; level <= ModelData::kLevelsPerType; ++level) {
            if (!levels.contains(level)) {
                // The row named is the one to add: type 2 without level 4 is reported as row 204.
                check.Add(
                    models, std::to_string(type * 100 + level), "Id",
                    fmt::format("character type {} has no level {} row; every type needs rows {}01 to {}05",
                                type, level, type, type));
            }
        }
    }
    // Goes over the full id set again, so rows whose id was rejected above still have their cells
    // checked.
    for (const int id : check.Ids(models)) {
        if (check.Has(models, "UpgradeCostType") &&
            !EnumTable::Parse<ItemType>(models.GetUpgradeCostType(id))) {
            check.Add(models, std::to_string(id), "UpgradeCostType",
                      fmt::format("\"{}\" is not an ItemType name; write one of {}",
                                  models.GetUpgradeCostType(id), EnumTable::NameList<ItemType>()));
        }
        // From here to ShapeTime the values are read and dropped; the calls are made so that
        // unreadable cells get reported.
        if (check.Has(models, "UpgradeCost")) models.GetUpgradeCost(id);
        if (check.Has(models, "SkillLevel")) models.GetSkillLevel(id);
        if (check.Has(models, "IsUse")) models.GetIsUse(id);
        if (check.Has(models, "RunSpeed")) models.GetRunSpeed(id);
        if (check.Has(models, "Acceleration")) models.GetAcceleration(id);
        if (check.Has(models, "OppRunSpeed")) models.GetOppRunSpeed(id);
        if (check.Has(models, "OppAccleration")) models.GetOppAcceleration(id);
        if (check.Has(models, "ShapeTime")) models.GetShapeTime(id);
        if (check.Has(models, "MaxLevel")) {
            const int maxLevel = models.GetMaxLevel(id);
            // The range is tested first, so MaxLevelId is only asked when the number lies between
            // 1 and kLevelsPerType. A number inside the range is still reported if the row
            // MaxLevelId names does not exist.
            if (maxLevel < 1 || maxLevel > ModelData::kLevelsPerType ||
                !check.RowExists(models, models.MaxLevelId(id))) {
                check.Add(
                    models, std::to_string(id), "MaxLevel",
                    fmt::format("{} is not a level this character has a row for; write 1 to 5", maxLevel));
            }
        }
    }
}

// Besides checking ItemType, this loads the rows that reward ids in the level, achievement,
// sign-in and gift tables are looked up in.
void CheckRewards(Checker& check) {
    RewardData& rewards = RewardData::Instance();
    if (!check.Load(rewards, RewardData::kResource, {"Name", "ItemType", "IconName"})) {
        return;
    }
    for (const int id : check.Ids(rewards)) {
        if (check.Has(rewards, "ItemType")) rewards.GetItemType(id);
    }
}

// Loads the rows that MissionIdList in the level table refers to, so it must come before
// CheckLevels.
void CheckMissions(Checker& check) {
    MissionData& missions = MissionData::Instance();
    if (!check.Load(missions, MissionData::kResource, {"Desc", "Icon", "MissionType", "GameDes"})) {
        return;
    }
    for (const int id : check.Ids(missions)) {
        if (check.Has(missions, "MissionType")) missions.GetMissionType(id);
    }
}

// Covers two tables that describe the same levels under the same ids. Each is checked by itself,
// and then each id is looked up in the other table.
void CheckLevels(Checker& check) {
    GameLevelData& gameLevels = GameLevelData::Instance();
    // The result is kept instead of returning on failure, because the second level table can still
    // be checked without the first. Only the comparison between the two is skipped.
    const bool gameLevelsLoaded = check.Load(gameLevels, GameLevelData::kResource,
                                             {"Content", "UseTime", "CircleCount", "OpponentList",
                                              "GameLevelModel", "SceneType", "RoadModelName", "RoadPointID"});
    if (gameLevelsLoaded) {
        check.RequireRowsNumbered(gameLevels);
        for (const int id : check.Ids(gameLevels)) {
            const std::string row = std::to_string(id);
            if (check.Has(gameLevels, "UseTime")) gameLevels.GetUseTime(id);
            if (check.Has(gameLevels, "CircleCount")) gameLevels.GetCircleCount(id);
            if (check.Has(gameLevels, "GameLevelModel") &&
                !EnumTable::Parse<GameLevelModel>(gameLevels.GetGameLevelModel(id))) {
                check.Add(
                    gameLevels, row, "GameLevelModel",
                    fmt::format("\"{}\" is not a GameLevelModel name; write one of {}",
                                gameLevels.GetGameLevelModel(id), EnumTable::NameList<GameLevelModel>()));
            }
            if (check.Has(gameLevels, "RoadPointID")) {
                // The cell is handed over as text, so the number is parsed here. Only a parsed id
                // goes on to the lookup, wrapped in a list of one because RequireRows takes lists.
                const auto roadId = ConvertTool::ParseInt(gameLevels.GetRoadPointID(id));
                if (!roadId) {
                    check.Add(gameLevels, row, "RoadPointID",
                              fmt::format("\"{}\" is not a RoadData row id; write a whole number",
                                          gameLevels.GetRoadPointID(id)));
                } else {
                    check.RequireRows(gameLevels, id, "RoadPointID", {*roadId}, RoadData::Instance());
                }
            }
            if (check.Has(gameLevels, "Content")) {
                const auto groups = gameLevels.GetGroupIDList(id);
                // Counts the entries as written, before they are parsed, and treats an absent list
                // like a short one.
                if (!groups || groups->size() < 2) {
                    check.Add(
                        gameLevels, row, "Content",
                        "lists fewer than two item groups; the first is laid once and the others repeat "
                        "round the laps, so list at least two ItemGroupData ids separated by |");
                }
                // Collects just the entries that parse, so a bad entry is reported as bad text
                // while its neighbours are still looked up in the item group table.
                std::vector<int> groupIds;
                for (const std::string& text : groups.value_or(std::vector<std::string>{})) {
                    if (const auto groupId = ConvertTool::ParseInt(text)) {
                        groupIds.push_back(*groupId);
                    } else {
                        check.Add(gameLevels, row, "Content",
                                  fmt::format(
                                      "\"{}\" is not an ItemGroupData id; write whole numbers separated by |",
                                      text));
                    }
                }
                check.RequireRows(gameLevels, id, "Content", groupIds, ItemGroupData::Instance());
            }
            if (check.Has(gameLevels, "OpponentList")) {
                check.RequireRows(gameLevels, id, "OpponentList",
                                  gameLevels.GetOpponentList(id).value_or(std::vector<int>{}),
                                  ModelData::Instance());
            }
        }
    }

    LevelData& levels = LevelData::Instance();
    if (!check.Load(
            levels, LevelData::kResource,
            {"DropItemRewardIdList", "DropItemRewardIdListCount", "MissionIdList", "MissionNumList",
             "LevelAward1Star", "LevelAward2Star", "LevelAward3Star", "LevelIcon", "AheadDis", "LastDis"})) {
        return;
    }
    check.RequireRowsNumbered(levels);
    // Both directions are needed. With levels 1 to 3 here and only 1 and 2 in the other table, the
    // first loop reports level 3 under this table; a level present only in the other table is
    // found by the second loop and reported there.
    if (gameLevelsLoaded) {
        for (const int id : check.Ids(levels)) {
            if (!check.RowExists(gameLevels, id)) {
                check.Add(levels, std::to_string(id), "Id",
                          fmt::format("level {} has no row in {}; every level needs a row in both tables", id,
                                      gameLevels.GetFileName()));
            }
        }
        for (const int id : check.Ids(gameLevels)) {
            if (!check.RowExists(levels, id)) {
                check.Add(gameLevels, std::to_string(id), "Id",
                          fmt::format("level {} has no row in {}; every level needs a row in both tables", id,
                                      levels.GetFileName()));
            }
        }
    }
    RewardData& rewards = RewardData::Instance();
    for (const int id : check.Ids(levels)) {
        if (check.Has(levels, "AheadDis")) levels.GetAheadDis(id);
        if (check.Has(levels, "LastDis")) levels.GetLastDis(id);
        // The two columns are read as pairs by position, so both must exist. If one is missing,
        // its header problem is the only report and the other column is not checked either.
        if (check.Has(levels, "DropItemRewardIdList") && check.Has(levels, "DropItemRewardIdListCount")) {
            const IdList drops = levels.GetDropItemRewardIdList(id);
            const IdList counts = levels.GetDropItemRewardIdListCount(id);
            check.RequireRows(levels, id, "DropItemRewardIdList", drops.value_or(std::vector<int>{}),
                              rewards);
            check.RequireSameLength(levels, id, "DropItemRewardIdList", SizeOf(drops),
                                    "DropItemRewardIdListCount", SizeOf(counts));
        }
        // Same pairing as for the drops: each mission id needs its number at the same position in
        // MissionNumList.
        if (check.Has(levels, "MissionIdList") && check.Has(levels, "MissionNumList")) {
            const IdList missions = levels.GetMissionIdList(id);
            const IdList targets = levels.GetMissionNumList(id);
            check.RequireRows(levels, id, "MissionIdList", missions.value_or(std::vector<int>{}),
                              MissionData::Instance());
            check.RequireSameLength(levels, id, "MissionIdList", SizeOf(missions), "MissionNumList",
                                    SizeOf(targets));
        }
        // Builds the names LevelAward1Star to LevelAward3Star. They must match the names passed to
        // Load above, since Has only knows about columns Load looked for.
        for (int stars = 1; stars <= 3; ++stars) {
            const std::string column = fmt::format("LevelAward{}Star", stars);
            if (!check.Has(levels, column)) {
                continue;
            }
            const std::string& cell = levels.GetProperty(column, id);
            // A level may leave an award cell blank; that is not a problem and must not reach
            // Split, which would return one empty piece and have it reported as a bad pair.
            if (cell.empty()) {
                continue;
            }
            std::vector<int> rewardIds;
            // For "5=200" equals is 1, which gives reward 5 and count 200. Without an equals sign
            // substr(0, npos) takes the whole piece and count stays empty, so the piece is
            // reported. A separator at the end of the cell leaves an empty last piece, which is
            // reported the same way.
            for (const std::string_view pair : Split(cell, '|')) {
                const size_t equals = pair.find('=');
                const auto rewardId = ConvertTool::ParseInt(pair.substr(0, equals));
                const auto count = equals == std::string_view::npos
                                       ? std::nullopt
                                       : ConvertTool::ParseInt(pair.substr(equals + 1));
                if (!rewardId || !count) {
                    check.Add(
                        levels, std::to_string(id), column,
                        fmt::format("\"{}\" is not a reward pair; write <reward id>=<count>, pairs separated "
                                    "by |",
                                    pair));
                    continue;
                }
                // The count only has to be a number; the reward id is kept for the lookup after
                // the loop.
                rewardIds.push_back(*rewardId);
            }
            check.RequireRows(levels, id, column, rewardIds, rewards);
        }
    }
}

// Matches the table against the PropType enum in both directions: each enum entry needs a row, and
// each row needs an enum entry. A new PropType entry therefore needs a new row, and the "11 to 25"
// in the messages is fixed text that must be kept in step by hand.
void CheckPropConfig(Checker& check) {
    PropConfigData& props = PropConfigData::Instance();
    if (!check.Load(props, PropConfigData::kResource,
                    {"AddCoin", "SkillTime", "VertigoTime", "IconName", "PropRate", "NPCPropRate"})) {
        return;
    }
    for (const auto& entry : EnumTable::Entries<PropType>()) {
        const int id = static_cast<int>(entry.value);
        if (!check.RowExists(props, id)) {
            check.Add(props, std::to_string(id), "Id",
                      fmt::format(
                          "there is no row for {} ({}); the table needs one row per item kind, ids 11 to 25",
                          entry.name, id));
        }
    }
    for (const int id : check.Ids(props)) {
        // The id is passed as text because Parse takes a string. An unknown id does not end the
        // pass, so the cells of that row are still read below.
        if (!EnumTable::Parse<PropType>(std::to_string(id))) {
            check.Add(props, std::to_string(id), "Id", "is not an item kind; use the ids 11 to 25 only");
        }
        if (check.Has(props, "AddCoin")) props.GetAddCoin(id);
        if (check.Has(props, "SkillTime")) props.GetSkillTime(id);
        if (check.Has(props, "VertigoTime")) props.GetVertigoTime(id);
        if (check.Has(props, "PropRate")) props.GetPropRate(id);
        if (check.Has(props, "NPCPropRate")) props.GetNPCPropRate(id);
    }
}

// Checks the list of scene paths and then the single settings row. The first part does not return
// when its table fails to load, so the settings are checked either way.
void CheckEndless(Checker& check) {
    WuJingScenepathData& paths = WuJingScenepathData::Instance();
    if (check.Load(paths, WuJingScenepathData::kResource,
                   {"SceneName", "PathModelName", "PathId", "InitTime", "ReduceTime", "MinTime"})) {
        check.RequireRowsNumbered(paths);
        for (const int id : check.Ids(paths)) {
            if (check.Has(paths, "PathId")) {
                // Uses the road table loaded by CheckRoads; if that table was unusable, the lookup
                // does nothing.
                check.RequireRows(paths, id, "PathId", {paths.GetPathID(id)}, RoadData::Instance());
            }
            if (check.Has(paths, "InitTime")) paths.GetInitTime(id);
            if (check.Has(paths, "ReduceTime")) paths.GetReduceTime(id);
            if (check.Has(paths, "MinTime")) paths.GetMinTime(id);
        }
    }

    WuJingConfigData& config = WuJingConfigData::Instance();
    if (!check.Load(config, WuJingConfigData::kResource, {"IDList", "RewardDis", "RewardJewelCount"})) {
        return;
    }
    const int row = WuJingConfigData::kConfigRow;
    // Only this one row is examined in the settings table. Without it the reads below would have
    // no row to work on, so the function stops after the report.
    if (!check.RowExists(config, row)) {
        check.Add(config, std::to_string(row), "Id",
                  "row 1 is missing; the endless mode reads its settings there");
        return;
    }
    if (check.Has(config, "IDList")) {
        std::vector<int> groupIds;
        for (const std::string& text : config.GetIDList().value_or(std::vector<std::string>{})) {
            if (const auto groupId = ConvertTool::ParseInt(text)) {
                groupIds.push_back(*groupId);
            } else {
                check.Add(config, std::to_string(row), "IDList",
                          fmt::format("\"{}\" is not an ItemGroupData id; write whole numbers separated by |",
                                      text));
            }
        }
        // Counts parsed ids, unlike the similar test in CheckLevels, which counts entries as
        // written. A list "12|x" gives one id, so it is reported both for "x" and for being too
        // short.
        if (groupIds.size() < 2) {
            check.Add(config, std::to_string(row), "IDList",
                      "lists fewer than two item groups; list at least two ItemGroupData ids separated by |");
        }
        check.RequireRows(config, row, "IDList", groupIds, ItemGroupData::Instance());
    }
    if (check.Has(config, "RewardDis") && check.Has(config, "RewardJewelCount")) {
        // Parses the raw cells so that each list can be judged by itself. The file, row and column
        // passed along tell the parser which cell it is reading; the row is written there as "1".
        const IdList thresholds = ConvertTool::StringToAnyTypeArray<int>(
            config.GetProperty("RewardDis", row), '|', {config.GetFileName(), "1", "RewardDis"});
        const IdList counts =
            ConvertTool::StringToAnyTypeArray<int>(config.GetProperty("RewardJewelCount", row), '|',
                                                   {config.GetFileName(), "1", "RewardJewelCount"});
        if (!thresholds) {
            check.Add(config, std::to_string(row), "RewardDis",
                      "is empty; write the distance thresholds in ascending order separated by |");
        } else if (!std::is_sorted(thresholds->begin(), thresholds->end())) {
            check.Add(config, std::to_string(row), "RewardDis", "the thresholds must be in ascending order");
        }
        // Also runs when the thresholds are absent. They then count as 0 entries, so a filled
        // RewardJewelCount gives a second problem besides the one about the empty cell.
        check.RequireSameLength(config, row, "RewardDis", SizeOf(thresholds), "RewardJewelCount",
                                SizeOf(counts));
    }
}

// Handles the tables that hand out rewards over time, one after another. A table that fails to
// load is skipped and the next one is still checked. Reward and character ids are looked up in
// rows loaded earlier by CheckRewards and CheckModels.
void CheckProgression(Checker& check) {
    RewardData& rewards = RewardData::Instance();

    AchievementData& achievements = AchievementData::Instance();
    if (check.Load(achievements, AchievementData::kResource,
                   {"TitleName", "IconName", "Desc", "CheckType", "IsCumulative", "Level", "TargetNum",
                    "RewardId", "RewardCount"})) {
        check.RequireRowsNumbered(achievements);
        for (const int id : check.Ids(achievements)) {
            if (check.Has(achievements, "CheckType")) {
                const int checkType = achievements.GetCheckType(id);
                // Any number can be cast to the enum, so the cast proves nothing; an empty name is
                // what shows that the number has no entry.
                if (EnumTable::Name(static_cast<AchievementType>(checkType)).empty()) {
                    check.Add(achievements, std::to_string(id), "CheckType",
                              fmt::format("{} is not an AchievementType value; write a number from 1 to 12",
                                          checkType));
                }
            }
            if (check.Has(achievements, "IsCumulative")) achievements.GetIsCumulative(id);
            if (check.Has(achievements, "Level")) achievements.GetLevel(id);
            if (check.Has(achievements, "TargetNum")) achievements.GetTargetNum(id);
            // Reward ids and counts are matched by position, so they are checked only when both
            // columns exist.
            if (check.Has(achievements, "RewardId") && check.Has(achievements, "RewardCount")) {
                const IdList ids = achievements.GetRewardIdArr(id);
                check.RequireRows(achievements, id, "RewardId", ids.value_or(std::vector<int>{}), rewards);
                check.RequireSameLength(achievements, id, "RewardId", SizeOf(ids), "RewardCount",
                                        SizeOf(achievements.GetRewardCountArr(id)));
            }
        }
    }

    DailyMissionData& daily = DailyMissionData::Instance();
    if (check.Load(
            daily, DailyMissionData::kResource,
            {"missionName", "missionDes", "missionType", "missonTarget", "missionReward", "missionIcon"})) {
        check.RequireRowsNumbered(daily);
        // The kinds of daily mission the mission tracker counts.
        constexpr std::array<std::string_view, 3> kDailyMissionTypes = {"UseProp", "ClassModel",
                                                                        "LevelModel"};
        for (const int id : check.Ids(daily)) {
            const std::string row = std::to_string(id);
            if (check.Has(daily, "missonTarget")) daily.GetMissionTarget(id);
            if (check.Has(daily, "missionType")) {
                const std::string& kind = daily.GetMissionType(id);
                // The kind is compared as exact text. A kind added to the array also has to be
                // added to the message, which spells the names out.
                if (std::find(kDailyMissionTypes.begin(), kDailyMissionTypes.end(), kind) ==
                    kDailyMissionTypes.end()) {
                    check.Add(
                        daily, row, "missionType",
                        fmt::format(
                            "\"{}\" is not a daily mission kind; write UseProp, ClassModel or LevelModel",
                            kind));
                }
            }
            if (check.Has(daily, "missionReward")) {
                const std::string& reward = daily.GetMissionReward(id);
                const size_t star = reward.find('*');
                // The order of the tests matters. When there is no star, star + 1 wraps round to
                // 0, and the right side would be parsed from the start of the text; the first test
                // stops before that. For "1*200" star is 1, which leaves "1" and "200". Only the
                // form is checked, the reward type is not looked up.
                if (star == std::string::npos ||
                    !ConvertTool::ParseInt(std::string_view(reward).substr(0, star)) ||
                    !ConvertTool::ParseInt(std::string_view(reward).substr(star + 1))) {
                    check.Add(
                        daily, row, "missionReward",
                        fmt::format("\"{}\" is not <reward type>*<count>; write for example 1*200", reward));
                }
            }
        }
    }

    SignInData& signIn = SignInData::Instance();
    if (check.Load(signIn, SignInData::kResource, {"RewardId", "RewardCount"})) {
        check.RequireRowsNumbered(signIn);
        for (const int id : check.Ids(signIn)) {
            // The answer is the same for each row, so the loop ends at once instead of skipping
            // row by row. The missing column is already reported.
            if (!check.Has(signIn, "RewardId") || !check.Has(signIn, "RewardCount")) {
                break;
            }
            const auto entries = signIn.GetRewardIdArr(id);
            std::vector<int> rewardIds;
            std::vector<int> characterIds;
            for (const std::string& entry : entries.value_or(std::vector<std::string>{})) {
                // An entry is either a reward id or a character id and a reward id joined by ^.
                // "201^7" gives character 201 and reward 7; "7" gives reward 7 and no character.
                const size_t caret = entry.find('^');
                const std::string_view rewardText = caret == std::string::npos
                                                        ? std::string_view(entry)
                                                        : std::string_view(entry).substr(caret + 1);
                const auto rewardId = ConvertTool::ParseInt(rewardText);
                // The 0 only marks that no character was written, so the test below does not take
                // a plain reward id for a malformed entry.
                const auto characterId =
                    caret == std::string::npos
                        ? std::optional<int>(0)
                        : ConvertTool::ParseInt(std::string_view(entry).substr(0, caret));
                if (!rewardId || !characterId) {
                    check.Add(
                        signIn, std::to_string(id), "RewardId",
                        fmt::format("\"{}\" is neither <reward id> nor <character id>^<reward id>", entry));
                    continue;
                }
                rewardIds.push_back(*rewardId);
                if (caret != std::string::npos) {
                    characterIds.push_back(*characterId);
                }
            }
            check.RequireRows(signIn, id, "RewardId", rewardIds, rewards);
            check.RequireRows(signIn, id, "RewardId", characterIds, ModelData::Instance());
            // Uses the number of entries as written, including those rejected above, so one bad
            // entry does not also cause a false length report.
            check.RequireSameLength(signIn, id, "RewardId", entries ? entries->size() : 0, "RewardCount",
                                    SizeOf(signIn.GetRewardCountArr(id)));
        }
    }

    TurnplateData& wheel = TurnplateData::Instance();
    if (check.Load(wheel, TurnplateData::kResource, {"ItemType", "AwardCount", "SpriteName"})) {
        check.RequireRowsNumbered(wheel);
        for (const int id : check.Ids(wheel)) {
            if (check.Has(wheel, "ItemType")) {
                // The wheel's accessors are given the position counted from 0, while the rows are
                // numbered from 1: row 1 is read as position 0. The same shift applies to
                // GetAwardCount below, and problems are still filed under the row id.
                const std::string& type = wheel.GetItemType(id - 1);
                // The wheel allows one value beyond the ItemType names, so that one is compared
                // before the enum is asked.
                if (type != TurnplateData::kHuaFei && !EnumTable::Parse<ItemType>(type)) {
                    check.Add(
                        wheel, std::to_string(id), "ItemType",
                        fmt::format("\"{}\" is not an ItemType name or HuaFei; write one of {} or HuaFei",
                                    type, EnumTable::NameList<ItemType>()));
                }
            }
            if (check.Has(wheel, "AwardCount")) wheel.GetAwardCount(id - 1);
        }
    }

    CommonGiftAwardData& commonGift = CommonGiftAwardData::Instance();
    // Both columns are needed for the id lookup and the length comparison, the only row checks
    // made here, so the loop is entered only when both are present.
    if (check.Load(commonGift, CommonGiftAwardData::kResource, {"RewardId", "RewardCount"}) &&
        check.Has(commonGift, "RewardId") && check.Has(commonGift, "RewardCount")) {
        for (const int id : check.Ids(commonGift)) {
            // This accessor returns a plain vector, not an optional one, so its size is taken
            // directly instead of through SizeOf.
            const std::vector<int> ids = commonGift.GetRewardIds(id);
            check.RequireRows(commonGift, id, "RewardId", ids, rewards);
            check.RequireSameLength(commonGift, id, "RewardId", ids.size(), "RewardCount",
                                    SizeOf(commonGift.GetAwardCount(id)));
        }
    }

    ClearanceRedPaperData& redPaper = ClearanceRedPaperData::Instance();
    if (check.Load(redPaper, ClearanceRedPaperData::kResource, {"TargetLevel", "AwardType", "AwardCount"}) &&
        check.Has(redPaper, "AwardType") && check.Has(redPaper, "AwardCount")) {
        for (const int id : check.Ids(redPaper)) {
            // AwardType holds reward ids in this table, which is why they are looked up among the
            // reward rows and not parsed as enum names. TargetLevel only has to be present in the
            // header.
            const IdList ids = redPaper.GetAwardType(id);
            check.RequireRows(redPaper, id, "AwardType", ids.value_or(std::vector<int>{}), rewards);
            check.RequireSameLength(redPaper, id, "AwardType", SizeOf(ids), "AwardCount",
                                    SizeOf(redPaper.GetAwardCount(id)));
        }
    }
}

// The last group of tables. Apart from BuySkillData, which is tested here against the ItemType
// enum, their rows are checked by calling the accessors and leaving the reports to them.
void CheckMenuTables(Checker& check) {
    BuySkillData& buySkill = BuySkillData::Instance();
    if (check.Load(buySkill, BuySkillData::kResource, {"BuyType", "Cost"})) {
        for (const int id : check.Ids(buySkill)) {
            const std::string row = std::to_string(id);
            // The row id doubles as an ItemType number here, so the rows need not run from 1
            // without gaps and RequireRowsNumbered is not called.
            if (EnumTable::Name(static_cast<ItemType>(id)).empty()) {
                check.Add(buySkill, row, "Id",
                          "is not an ItemType value; the row id is the item's ItemType number");
            }
            if (check.Has(buySkill, "BuyType") && !EnumTable::Parse<ItemType>(buySkill.GetBuyType(id))) {
                check.Add(buySkill, row, "BuyType",
                          fmt::format("\"{}\" is not an ItemType name; write one of {}",
                                      buySkill.GetBuyType(id), EnumTable::NameList<ItemType>()));
            }
            // The price is returned as text, so its form is tested here and not by the accessor's
            // own number parsing.
            if (check.Has(buySkill, "Cost") && !ConvertTool::ParseInt(buySkill.GetCost(id))) {
                check.Add(buySkill, row, "Cost",
                          fmt::format("\"{}\" is not a whole number; write the price as a decimal integer",
                                      buySkill.GetCost(id)));
            }
        }
    }

    StrengthData& strength = StrengthData::Instance();
    if (check.Load(strength, StrengthData::kResource, {"Count", "CostCount", "TypeName", "ItemType"})) {
        for (const int id : check.Ids(strength)) {
            if (check.Has(strength, "Count")) strength.GetCount(id);
            if (check.Has(strength, "CostCount")) strength.GetCostCount(id);
            if (check.Has(strength, "ItemType")) strength.GetItemType(id);
        }
    }

    ShopData& shop = ShopData::Instance();
    if (check.Load(shop, ShopData::kResource, {"PayJsonType", "GiftIcon"})) {
        check.RequireRowsNumbered(shop);
        for (const int id : check.Ids(shop)) {
            if (check.Has(shop, "PayJsonType")) shop.GetPayJsonType(id);
        }
    }

    ConvertCenterData& convert = ConvertCenterData::Instance();
    if (check.Load(
            convert, ConvertCenterData::kResource,
            {"TargetItemType", "ItemType", "TargetName", "TargetIcon", "MaterialIcon", "MaterialCount"})) {
        for (const int id : check.Ids(convert)) {
            // Method and column names cross over in this table: the guard for GetItemType is
            // TargetItemType, and the guard for GetFruitItemType is ItemType. Keep each call with
            // its own guard.
            if (check.Has(convert, "TargetItemType")) convert.GetItemType(id);
            if (check.Has(convert, "ItemType")) convert.GetFruitItemType(id);
            if (check.Has(convert, "MaterialCount")) convert.GetMaterialCount(id);
        }
    }

    GuideTextData& guide = GuideTextData::Instance();
    if (check.Load(guide, GuideTextData::kResource, {"Text", "Position", "XScale"})) {
        for (const int id : check.Ids(guide)) {
            if (check.Has(guide, "Position")) guide.GetPosition(id);
            if (check.Has(guide, "XScale")) guide.GetXScale(id);
        }
    }

    ActivityData& activities = ActivityData::Instance();
    if (check.Load(activities, ActivityData::kResource, {"Title", "IconName", "Desc", "SceneModuleType"})) {
        for (const int id : check.Ids(activities)) {
            if (check.Has(activities, "SceneModuleType")) activities.GetUISceneModuleType(id);
        }
    }

    LuckyNumbersData& lucky = LuckyNumbersData::Instance();
    if (check.Load(lucky, LuckyNumbersData::kResource,
                   {"AwardType", "AwardCount", "Desc", "LuckyNumbersType"})) {
        for (const int id : check.Ids(lucky)) {
            if (check.Has(lucky, "AwardType")) lucky.GetAwardType(id);
            if (check.Has(lucky, "AwardCount")) lucky.GetAwardCount(id);
            if (check.Has(lucky, "LuckyNumbersType")) lucky.GetLuckyNumbersType(id);
        }
    }

    GamePlayingActivityData& playing = GamePlayingActivityData::Instance();
    if (check.Load(playing, GamePlayingActivityData::kResource, {"AwardType", "AwardCount", "Score"})) {
        for (const int id : check.Ids(playing)) {
            if (check.Has(playing, "AwardType")) playing.GetAwardType(id);
            if (check.Has(playing, "AwardCount")) playing.GetAwardCount(id);
            if (check.Has(playing, "Score")) playing.GetScore(id);
        }
    }

    // Tables without fixed columns: they only have to be there and load.
    check.Load(ItemData::Instance(), ItemData::kResource, {});
    // With an empty column list Load skips the header test but still reports a missing file,
    // problems met while loading, and row ids that are not whole numbers.
    check.Load(ModelAnimationData::Instance(), ModelAnimationData::kResource, {});
    check.Load(RandomPhoneNumData::Instance(), RandomPhoneNumData::kResource, {});
}

}  // namespace

// Loads the tables from assetsRoot and returns the problems in the order they were found; an empty
// list means that none were found. The root is not put back afterwards, and the shared table
// instances are the ones that get reloaded.
std::vector<DataProblem> DataCheck::Run(const std::filesystem::path& assetsRoot) {
    engine::Resources::SetRoot(assetsRoot);
    // Created before the first check so that its collection is in place when the accessors begin
    // to report.
    Checker check;
    // Referenced tables load first so references into them can be checked.
    CheckRoads(check);
    // Roads, item groups, models, rewards and missions must all come before CheckLevels, which
    // refers to each of them. A wrong order would not fail visibly: RequireRows skips a target
    // that is not loaded yet, and broken references would go unreported.
    CheckItemGroups(check);
    CheckModels(check);
    CheckRewards(check);
    CheckMissions(check);
    CheckLevels(check);
    CheckPropConfig(check);
    // Depends on the roads and item groups loaded above; CheckProgression in turn depends on the
    // rewards and models.
    CheckEndless(check);
    CheckProgression(check);
    CheckMenuTables(check);
    return check.Finish();
}

std::string DataCheck::FormatProblem(const DataProblem& problem) {
    return fmt::format("{}: row {}, column {}: {}", problem.file, problem.row, problem.column,
                       problem.message);
}

// Writes one line per problem in list order and nothing for an empty list, so a caller that wants
// a success message has to print it itself.
void DataCheck::PrintProblems(const std::vector<DataProblem>& problems, std::ostream& out) {
    for (const DataProblem& problem : problems) {
        out << FormatProblem(problem) << '\n';
    }
}
