/*
 * Pins down how the text of table cells becomes lists, numbers, vectors and enumeration values,
 * and how lists are written back. The single-value parsers answer nullopt for text they cannot
 * read, whereas the list, vector and ToEnum conversions put in a fallback value and log a message.
 * A Cell passed along supplies the table, row and column for that message. Tests that look at
 * messages create their LogCapture before the conversion, so that it is there when the line is
 * logged.
 */
#include "data/ConvertTool.h"
#include "data/GameLevelModel.h"
#include "data/ItemType.h"
#include "data/UISceneModuleType.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using IntList = std::optional<std::vector<int>>;

TEST(ConvertToolTest, SplitsCellsIntoLists) {
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("1|2|3", '|'), (IntList{{1, 2, 3}}));
    // An empty cell gives no list at all, which is not the same as a list without items.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("", '|'), std::nullopt);
    EXPECT_EQ(ConvertTool::StringToAnyTypeList<int>(" 7 ", '|'), (IntList{{7}}));
    // The separator is chosen by the caller, and each piece may carry a sign, a decimal point or
    // an exponent: 1e2 reads as 100.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<float>("0.5*-2*1e2", '*'),
              (std::optional<std::vector<float>>{{0.5f, -2.0f, 100.0f}}));
    // Empty pieces of text lists are kept.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<std::string>("a||b|", '|'),
              (std::optional<std::vector<std::string>>{{"a", "", "b", ""}}));
}

TEST(ConvertToolTest, WritesListsBack) {
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString<int>(IntList{{4, 5}}, "|"), "4|5");
    // Writing keeps an empty list apart from a missing one, but reading does not: the empty text
    // written here would come back as nullopt.
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString<int>(IntList{std::vector<int>{}}, "|"), "");
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString<int>(std::nullopt, "|"), std::nullopt);
    // Floats are written with at most seven significant digits and no trailing zeros. 12345678
    // therefore becomes 1.234568e+07, which no longer reads back as exactly the same number.
    EXPECT_EQ(ConvertTool::AnyTypeListToString<float>(
                  std::vector<float>{3.0f, 0.25f, 1.0f / 3.0f, 12345678.0f}, ","),
              "3,0.25,0.3333333,1.234568e+07");
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem<int>(std::nullopt, 7), (std::vector<int>{7}));
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem<int>(IntList{{1, 2}}, 7), (std::vector<int>{1, 2, 7}));
}

TEST(ConvertToolTest, ReadsNumbersAndBooleansStrictly) {
    EXPECT_EQ(ConvertTool::ParseInt(" 42 "), 42);
    EXPECT_EQ(ConvertTool::ParseInt("+3"), 3);
    EXPECT_EQ(ConvertTool::ParseInt("-3"), -3);
    // The whole text has to be one decimal integer. 99999999999 is beyond a 32-bit int and is
    // refused, not wrapped or cut to the largest value.
    for (const char* bad : {"", "4.5", "12a", "0x10", "99999999999", "+-1"}) {
        EXPECT_EQ(ConvertTool::ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ConvertTool::ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(ConvertTool::ParseFloat(" -0.125"), -0.125f);
    // 1e99 is larger than a float can hold, and the words inf and nan are refused too, so a cell
    // cannot bring in a value that is not finite.
    for (const char* bad : {"", "1,5", "inf", "nan", "1e99", "abc"}) {
        EXPECT_EQ(ConvertTool::ParseFloat(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ConvertTool::ParseBool("True"), true);
    EXPECT_EQ(ConvertTool::ParseBool("FALSE"), false);
    EXPECT_EQ(ConvertTool::ParseBool("tRuE"), true);
    EXPECT_EQ(ConvertTool::ParseBool("1"), std::nullopt);
}

TEST(ConvertToolTest, MalformedNumbersReadAsZeroAndNameTheCell) {
    engine::LogCapture capture;
    const ConvertTool::Cell where{"Data/LevelData", "4", "MissionNumList"};
    // The bad piece becomes 0 in its own place and is not dropped, so 5 keeps its index and a list
    // read side by side with this one still lines up.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("3|x|5", '|', where), (IntList{{3, 0, 5}}));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(
        capture.Lines()[0],
        "Data/LevelData: row 4, column MissionNumList: \"x\" is not a whole number; write a decimal integer "
        "such as 12. 0 is used.");
}

TEST(ConvertToolTest, ReadsVectors) {
    EXPECT_EQ(ConvertTool::StringToVector3("1*2*3", '*', false), glm::vec3(1, 2, 3));
    // With the last argument true the text may stand in brackets. Spaces around a number are
    // ignored, and so is the fourth number, 9.
    EXPECT_EQ(ConvertTool::StringToVector3("(1.5,-2, 3,9)", ',', true), glm::vec3(1.5f, -2, 3));
    engine::LogCapture capture;
    EXPECT_EQ(ConvertTool::StringToVector3("1*2", '*', false), glm::vec3(1, 2, 0));
    EXPECT_TRUE(capture.Contains("fewer than three numbers"));
}

TEST(ConvertToolTest, EnumerationsReadByNameOrDeclaredValue) {
    EXPECT_EQ(EnumTable::Parse<GameLevelModel>("DualMeet"), GameLevelModel::DualMeet);
    EXPECT_EQ(EnumTable::Parse<GameLevelModel>("3"), GameLevelModel::LimitTime);
    EXPECT_EQ(EnumTable::Parse<GameLevelModel>("dualmeet"), std::nullopt);
    // Digits are accepted only if they are the value of a declared entry, and ItemType has none
    // for 0.
    EXPECT_EQ(EnumTable::Parse<ItemType>("0"), std::nullopt);
    EXPECT_EQ(EnumTable::Parse<ItemType>("Score"), ItemType::Score);
    EXPECT_EQ(EnumTable::Name(UISceneModuleType::RemoveAds), "RemoveAds");
    EXPECT_EQ(static_cast<int>(UISceneModuleType::RemoveAds), 61);
    EXPECT_EQ(EnumTable::Entries<UISceneModuleType>().size(), 62u);

    engine::LogCapture capture;
    // Unlike Parse, this returns a plain value: the unknown name Race falls back to Rank, and the
    // log lists the names that may be written.
    EXPECT_EQ(ConvertTool::ToEnum<GameLevelModel>("Race", {"Data/GameLevelData", "2", "GameLevelModel"}),
              GameLevelModel::Rank);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("is not a GameLevelModel name; write one of Rank, DualMeet"),
              std::string::npos);
}

}  // namespace
