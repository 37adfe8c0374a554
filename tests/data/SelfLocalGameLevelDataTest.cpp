/*
 * Drives the level table kept in the writable data folder through its two starts: no file, which
 * must yield one holding just the header, and an existing file, whose rows must come back through
 * the getters. The fixture puts that folder below its own temporary root, so the base class's
 * clean-up removes it too.
 */
#include "TableFixture.h"

#include "data/SelfLocalGameLevelData.h"
#include "engine/DataFolder.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace {

class SelfLocalGameLevelDataTest : public TableFixture {
protected:
    // The base class goes first: Root() is empty until its SetUp has built the temporary folder.
    void SetUp() override {
        TableFixture::SetUp();
        engine::DataFolder::Set(Root() / "save");
    }
    std::filesystem::path File() const { return engine::DataFolder::File("SelfLocalGameLevelData.csv"); }
};

TEST_F(SelfLocalGameLevelDataTest, CreatesTheFileWithItsHeaderThenReadsEdits) {
    SelfLocalGameLevelData& local = SelfLocalGameLevelData::Instance();
    // Removing a file that is not there is no error, so this works whether or not Instance() has
    // already made one.
    std::filesystem::remove(File());
    local.CheckAndInitData();
    EXPECT_EQ(engine::FileSystem::ReadText(File()),
              "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,"
              "RoadPointID\r\n");
    EXPECT_EQ(local.GetDataRow(), 0);

    engine::FileSystem::WriteTextAtomic(File(),
                                        "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,"
                                        "SceneType,RoadModelName,RoadPointID\r\n"
                                        "2,try,1|2,90,3,101|201,Rank,Beach,Road_2,2\r\n"
                                        "3,empty,,60,1,,DualMeet,Snow,Road_1,1\r\n");
    // An existing file is read as it is, not replaced.
    local.CheckAndInitData();
    EXPECT_EQ(local.GetDataRow(), 2);
    EXPECT_EQ(local.GetNode(2), "try");
    EXPECT_EQ(local.GetContent(2), "1|2");
    EXPECT_EQ(local.GetUseTime(2), 90);
    EXPECT_EQ(local.GetCircleCount(2), 3);
    EXPECT_EQ(local.GetStrOpponent(2), "101|201");
    EXPECT_EQ(local.GetRoadPointID(2), "2");
    EXPECT_TRUE(local.IsIDExist(2));
    // Row 3 is one of the two rows counted above, yet it does not exist as a level: its Content
    // cell is blank.
    EXPECT_FALSE(local.IsIDExist(3));

    // Capturing starts here so that just the lookups of the absent id 9 are held to silence.
    engine::LogCapture capture;
    EXPECT_FALSE(local.IsIDExist(9));
    EXPECT_EQ(local.GetUseTime(9), 0);
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
