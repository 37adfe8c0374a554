/*
 * Checks how model rows are chosen by id, how next-level and top-level values are found, and how
 * the model types on offer are counted. Load fills the shared ModelData instance with generated
 * rows, five levels to a type, and the tests compare the numbers they read with the row ids those
 * numbers should come from.
 */
#include "TableFixture.h"

#include "data/ModelData.h"

#include <fmt/format.h>

namespace {

// Every row's RunSpeed is its own id, so a read shows which row it came from.
class ModelDataTest : public TableFixture {
protected:
    // Ids are type * 100 + level: type 2 at level 3 is row 203, with speed 203 and acceleration
    // 203.5. A type listed in unusedTypes gets IsUse False on all five of its rows.
    void Load(int types, std::vector<int> unusedTypes = {}) {
        std::vector<std::string> lines = {"Id,Name,MaxLevel,IsUse,RunSpeed,Acceleration,ShapeTime"};
        for (int type = 1; type <= types; ++type) {
            const bool used = std::find(unusedTypes.begin(), unusedTypes.end(), type) == unusedTypes.end();
            for (int level = 1; level <= 5; ++level) {
                const int id = type * 100 + level;
                lines.push_back(
                    fmt::format("{},Hero{},5,{},{},{}.5,{}", id, id, used ? "True" : "False", id, id, id));
            }
        }
        WriteTable("Data/ModelData", lines);
        ModelData::Instance().InitData(std::string(ModelData::kResource));
    }
};

// An id ending in 00 stands for level 0, which has no row of its own, so 300 is read as 301.
TEST_F(ModelDataTest, LevelZeroReadsTheLevelOneRow) {
    Load(3);
    const ModelData& models = ModelData::Instance();
    EXPECT_EQ(models.GetName(300), "Hero301");
    EXPECT_EQ(models.GetRunSpeed(300), 301.0f);
    EXPECT_EQ(models.GetName(302), "Hero302");
    // Only the id overload remaps; the text one reads the row as written.
    EXPECT_TRUE(IData::IsMissing(models.GetProperty("Name", "300")));
}

TEST_F(ModelDataTest, NextAndMaxValues) {
    Load(3);
    const ModelData& models = ModelData::Instance();
    struct Case {
        int id;
        float next;
    };
    // Level 0 counts as level 1, so the next value after 300 comes from 302, not 301. Row 305 is
    // the top level and is its own next.
    for (const Case c : {Case{300, 302}, Case{301, 302}, Case{302, 303}, Case{304, 305}, Case{305, 305}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(models.GetNextRunSpeed(c.id), c.next);
        EXPECT_EQ(models.GetNextAcceleration(c.id), c.next + 0.5f);
        EXPECT_EQ(models.GetNextShapeTime(c.id), c.next);
        EXPECT_EQ(models.GetMaxRunSpeed(c.id), 305.0f);
        EXPECT_EQ(models.GetMaxShapeTime(c.id), 305.0f);
    }
}

TEST_F(ModelDataTest, CountsOfferedTypesOfWholeGroupsOfFiveRows) {
    // Type 2 is marked unused, leaving types 1 and 3.
    Load(3, {2});
    EXPECT_EQ(ModelData::Instance().GetUseModelDataCount(), 2);

    // 14 rows: types 1 and 2 count, the four rows of type 3 do not.
    std::vector<std::string> lines = {"Id,Name,MaxLevel,IsUse,RunSpeed,Acceleration,ShapeTime"};
    for (int id : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 301, 302, 303, 304}) {
        lines.push_back(fmt::format("{},Hero,5,True,1,1,1", id));
    }
    WriteTable("Data/ModelData", lines);
    ModelData::Instance().InitData(std::string(ModelData::kResource));
    ASSERT_EQ(ModelData::Instance().GetDataRow(), 14);
    EXPECT_EQ(ModelData::Instance().GetUseModelDataCount(), 2);

    // A single row does not complete a group of five, so nothing is counted even though it is
    // marked as used.
    WriteTable("Data/ModelData", {"Id,IsUse", "101,True"});
    ModelData::Instance().InitData(std::string(ModelData::kResource));
    EXPECT_EQ(ModelData::Instance().GetUseModelDataCount(), 0);
}

}  // namespace
