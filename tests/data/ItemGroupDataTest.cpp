/*
 * Checks how the Content cell of an item group is taken apart into placed items, and what remains
 * when a cell is broken. Load replaces the rows of the shared ItemGroupData instance, and the
 * tests then ask for the content list and the group length by row id. In a cell, | separates
 * entries, ^ the fields of an entry and * the numbers within a field.
 */
#include "TableFixture.h"

#include "data/ItemGroupData.h"
#include "engine/Log.h"

namespace {

class ItemGroupDataTest : public TableFixture {
protected:
    void Load(const std::vector<std::string>& rows) {
        std::vector<std::string> lines = {"Id,Content"};
        lines.insert(lines.end(), rows.begin(), rows.end());
        WriteTable("Data/ItemGroupData", lines);
        // The instance is shared between tests, so it has to read the table again to see the rows
        // just written.
        ItemGroupData::Instance().RefreshData();
    }
};

TEST_F(ItemGroupDataTest, ReadsEveryFieldOfAnEntry) {
    // The rotation is written x, y, z, w, while the glm::quat constructor takes w first: the
    // cell's second and fourth numbers land in y and w. Spaces after * do no harm. PropBox leaves
    // its last three fields empty and gets the identity rotation, scale 1 and no extra text.
    Load({"1,Coin^ -5* 0* 10^0* 0.7071068* 0* 0.7071068^2* 2* 2^1&3|PropBox^5*1*40^^^"});
    const std::vector<ItemContentStru> list = ItemGroupData::Instance().GetContentList(1);
    ASSERT_EQ(list.size(), 2u);

    const ItemContentStru& coin = list[0];
    EXPECT_EQ(coin.prefabName, "Coin");
    EXPECT_EQ(coin.pos, glm::vec3(-5, 0, 10));
    EXPECT_FLOAT_EQ(coin.rotate.w, 0.7071068f);
    EXPECT_FLOAT_EQ(coin.rotate.y, 0.7071068f);
    EXPECT_EQ(coin.scale, glm::vec3(2));
    EXPECT_EQ(coin.otherInfo, "1&3");
    EXPECT_EQ(coin.pathZ, 0.0f);
    EXPECT_EQ(coin.parent, nullptr);

    const ItemContentStru& box = list[1];
    EXPECT_EQ(box.prefabName, "PropBox");
    EXPECT_EQ(box.rotate, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(box.scale, glm::vec3(1));
    EXPECT_EQ(box.otherInfo, "");
    // The length is the z of the farthest entry, here 40 from PropBox against 10 from Coin.
    EXPECT_EQ(ItemGroupData::Instance().GetGroupLen(1), 40.0f);
}

TEST_F(ItemGroupDataTest, DefaultsForShortAndLiteralFields) {
    // The entries stop after the rotation, leave it empty, or leave it empty but give a scale; all
    // must end up with the same defaults.
    Load({"2,Coin^0*0*5^0.0* 0.0* 0.0* 1.0|Coin^0*0*6^|Coin^0*0*7^^1.0* 1.0* 1.0"});
    const std::vector<ItemContentStru> list = ItemGroupData::Instance().GetContentList(2);
    ASSERT_EQ(list.size(), 3u);
    for (const ItemContentStru& entry : list) {
        EXPECT_EQ(entry.rotate, glm::quat(1, 0, 0, 0));
        EXPECT_EQ(entry.scale, glm::vec3(1));
        EXPECT_EQ(entry.otherInfo, "");
    }
    EXPECT_EQ(ItemGroupData::Instance().GetGroupLen(list), 7.0f);
}

TEST_F(ItemGroupDataTest, BrokenContentIsLoggedNotFatal) {
    // In row 4 the first entry has no ^ after its position and is dropped as entry 1, counted from
    // 1. The second ends with that ^ and is kept.
    Load({"3,", "4,Coin^0*0*5|Coin^1*0*8^"});
    engine::LogCapture capture;
    EXPECT_TRUE(ItemGroupData::Instance().GetContentList(3).empty());
    EXPECT_TRUE(capture.Contains("no content"));
    EXPECT_EQ(ItemGroupData::Instance().GetGroupLen(3), 0.0f);

    capture.Clear();
    const auto list = ItemGroupData::Instance().GetContentList(4);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].pos.z, 8.0f);
    EXPECT_TRUE(capture.Contains("Data/ItemGroupData: row 4, column Content: entry 1"));

    capture.Clear();
    EXPECT_TRUE(ItemGroupData::Instance().GetContentList(99).empty());
    EXPECT_TRUE(capture.Contains("is missing! Please Check Data File."));
    // A row that does not exist logs twice: the store reports the missing cell, then the group
    // reports that it has no content.
    EXPECT_TRUE(capture.Contains("no content"));
}

}  // namespace
