/*
 * Runs the data checker first on small made-up tables and then on the shipped ones. A test edits
 * the lines held in tables_, Check writes them out as table files and runs the checker over that
 * folder, and Text turns the problems into the printed form that the tests search. Edits have to
 * be made before Check, since it writes the tables as they stand at that moment. The starting set
 * has no problems of its own, so whatever the other fixture tests find comes from their edits.
 */
#include "TableFixture.h"

#include "data/DataCheck.h"

#include <algorithm>
#include <sstream>

namespace {

// The smallest set of tables the checker accepts: two levels on one road with two groups.
class DataCheckTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Item 0 of each table is its header, so index 1 is the first data row. Neighbouring
        // string literals join into one line, and a comma left out between two rows would silently
        // merge them. The rows lean on one another: the levels name roads, groups, rewards,
        // missions and characters by id, so changing an id here can cause problems in several
        // other tables.
        tables_ = {
            {"Data/RoadData", {"Id,Content", "1,0*0*0^100*0*0^100*0*100^0*0*100"}},
            {"Data/ItemGroupData", {"Id,Content", "1,Coin^0*0*10^", "2,PropBox^5*0*20^^^1&0"}},
            {"Data/ModelData",
             {"Id,Name,Desc,PrefabName,MechaPrefabName,VorlaxSound,ChangeSound,PlayerIcon,RoleIcon,"
              "UpgradeCostType,"
              "UpgradeCost,MaxLevel,SkillLevel,LevelSkill,LevelSkillIcon,LevelSkillDesc,IsUse,RunSpeed,"
              "Acceleration,"
              "OppRunSpeed,OppAccleration,ShapeTime"}},
            {"Data/RewardData", {"Id,Name,ItemType,IconName", "1,Coins,Coin,coin", "2,Gems,Jewel,gem"}},
            {"Data/MissionData", {"Id,Desc,Icon,MissionType,GameDes", "1,Win,m1,Ranking,Win!"}},
            {"Data/GameLevelData",
             {"Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,"
              "RoadPointID",
              "1,,1|2,90,2,101,DualMeet,Beach,Road_1,1", "2,,2|1,90,2,101|102,Rank,Snow,Road_1,1"}},
            {"Data/LevelData",
             {"Id,DropItemRewardIdList,DropItemRewardIdListCount,MissionIdList,MissionNumList,"
              "LevelAward1Star,"
              "LevelAward2Star,LevelAward3Star,LevelIcon,AheadDis,LastDis",
              "1,1|2,10|1,1,1,1=100,1=200,2=3,l1,30,60", "2,1,10,1,1,1=100,,,l2,30,60"}},
            {"Data/PropConfigData", {"Id,AddCoin,SkillTime,VertigoTime,IconName,PropRate,NPCPropRate"}},
            {"Data/WuJingScenepathData",
             {"Id,SceneName,PathModelName,PathId,InitTime,ReduceTime,MinTime", "1,City,Road_1,1,60,2,30"}},
            {"Data/WuJingConfigData", {"Id,IDList,RewardDis,RewardJewelCount", "1,1|2,100|200,1|2"}},
            {"Data/AchievementData",
             {"Id,TitleName,IconName,Desc,CheckType,IsCumulative,Level,TargetNum,RewardId,RewardCount",
              "1,Rich,a1,Coins,1,True,1,1000,1|2,100|1"}},
            {"Data/DailyMissionData",
             {"Id,missionName,missionDes,missionType,missonTarget,missionReward,missionIcon",
              "1,Use,Use items,UseProp,3,1*100,d1"}},
            {"Data/SignInData", {"Id,RewardId,RewardCount", "1,1|101^2,100|1"}},
            {"Data/TurnplateData", {"Id,ItemType,AwardCount,SpriteName", "1,Coin,100,w1", "2,HuaFei,1,w2"}},
            {"Data/CommonGiftAwardData", {"Id,RewardId,RewardCount", "1,1*5|2,100|1"}},
            {"Data/StrengthData", {"Id,Count,CostCount,TypeName,ItemType", "1,5,50,coin,Coin"}},
            {"Data/ShopData", {"Id,PayJsonType,GiftIcon", "1,CoinGift,s1"}},
            {"Data/ConvertCenterData",
             {"Id,TargetItemType,ItemType,TargetName,TargetIcon,MaterialIcon,MaterialCount",
              "1,Jewel,Apple,Gem,g,a,5"}},
            {"Data/BuySkillData", {"Id,BuyType,Cost", "5,Jewel,10", "7,Jewel,10"}},
            {"Data/GuideTextData", {"Id,Text,Position,XScale", "1,Hello,p*10*20*0,1.5"}},
            {"Data/ActivityData", {"Id,Title,IconName,Desc,SceneModuleType", "1,Wheel,t,Spin,Turnplate"}},
            {"Data/ClearanceRedPaperData", {"Id,TargetLevel,AwardType,AwardCount", "1,5,1,100"}},
            {"Data/LuckyNumbersData", {"Id,AwardType,AwardCount,Desc,LuckyNumbersType", "1,1,100,One,One"}},
            {"Data/GamePlayingActivityData", {"Id,AwardType,AwardCount,Score", "1,1,100,500"}},
            {"Data/ItemData", {"Id,Name", "1,Coin"}},
            {"Data/ModelAnimationData", {"Id,Name", "1,Run"}},
            {"Data/RandomPhoneNumData/PhoneNumData", {"Id,Number", "1,1380000"}},
        };
        // These five rows are character type 1 at levels 1 to 5, matching the MaxLevel of 5 they
        // carry. The levels' opponents 101 and 102 are among them, so the rows must be there
        // before the references can hold.
        auto& models = tables_["Data/ModelData"];
        for (int id : {101, 102, 103, 104, 105}) {
            models.push_back(std::to_string(id) +
                             ",Orrin,d,car,mecha,v,c,p,r,Coin,100,5,1,s,si,sd,True,1,1,1,1,8");
        }
        auto& props = tables_["Data/PropConfigData"];
        // The ids run from 11 to 25 without a gap, because the checker reports a prop that has no
        // row; for 25 it names SpeedAdd.
        for (int id = 11; id <= 25; ++id) {
            props.push_back(std::to_string(id) + ",1,5,1,icon,0.1,0.1");
        }
    }

    std::vector<DataProblem> Check() {
        // Writes the tables that are in the map and deletes nothing. An erased table is therefore
        // missing on disk only if no earlier Check in the same test has written it.
        for (const auto& [name, lines] : tables_) {
            WriteTable(name, lines);
        }
        return DataCheck::Run(Root());
    }

    // Gives the problems as PrintProblems shows them, in the form "table: row, column: message",
    // so the tests hold the wording a reader of the report gets.
    static std::string Text(const std::vector<DataProblem>& problems) {
        std::ostringstream out;
        DataCheck::PrintProblems(problems, out);
        return out.str();
    }

    std::map<std::string, std::vector<std::string>> tables_;
};

TEST_F(DataCheckTest, SoundTablesHaveNoProblems) {
    const auto problems = Check();
    // The printed problems are added to a failure, which then tells which table of the starting
    // set has to be mended.
    EXPECT_TRUE(problems.empty()) << Text(problems);
}

TEST_F(DataCheckTest, FindsBrokenReferencesAndCells) {
    // Level 2 races against a character that does not exist and lists a group id that is no group.
    tables_["Data/GameLevelData"][2] = "2,,2|7,90,2,101|902,Rank,Snow,Road_1,1";
    // Level 1's drop list lost a count; its three-star reward names reward 9.
    tables_["Data/LevelData"][1] = "1,1|2,10,1,1,1=100,1=200,9=3,l1,30,60";
    // A typo in an enumeration name and a number.
    tables_["Data/ShopData"][1] = "1,CoinGfit,s1";
    // The third field is the digit 5 followed by the letter O, which is easily taken for 50 but is
    // not a whole number.
    tables_["Data/StrengthData"][1] = "1,5,5O,coin,Coin";
    // The edits are checked in one run, so this also shows that the checker goes on after a
    // problem and collects those of other tables.
    const std::string text = Text(Check());

    for (const char* expected : {
             "Data/GameLevelData: row 2, column OpponentList: refers to Data/ModelData row 902, which does "
             "not exist",
             "Data/GameLevelData: row 2, column Content: refers to Data/ItemGroupData row 7, which does not "
             "exist",
             "Data/LevelData: row 1, column DropItemRewardIdListCount: has 1 entries but "
             "DropItemRewardIdList has 2",
             "Data/LevelData: row 1, column LevelAward3Star: refers to Data/RewardData row 9",
             "Data/ShopData: row 1, column PayJsonType: \"CoinGfit\" is not a PayType name",
             "Data/StrengthData: row 1, column CostCount: \"5O\" is not a whole number",
         }) {
        // Looks for each message anywhere in the report, so neither the order nor further problems
        // matter. EXPECT carries on after a miss, and each missing message is shown together with
        // the full text.
        EXPECT_NE(text.find(expected), std::string::npos) << "expected: " << expected << "\nin:\n" << text;
    }
}

TEST_F(DataCheckTest, FindsLayoutProblems) {
    // Takes away the row of level 2 while Data/GameLevelData still has that level, so the two
    // tables no longer agree.
    tables_["Data/LevelData"].pop_back();
    // The last row is 105, so character type 1 stops at level 4 although its rows give 5 as the
    // highest level.
    tables_["Data/ModelData"].pop_back();
    tables_["Data/PropConfigData"].pop_back();
    // One cell brings two problems: the point 5*5 has just two numbers, and without it the road is
    // left with a single usable point.
    tables_["Data/RoadData"][1] = "1,0*0*0^5*5";
    // The second row now has id 3, which leaves a gap after 1; the checker reports the absent row
    // 2.
    tables_["Data/TurnplateData"][2] = "3,HuaFei,1,w2";
    tables_["Data/ItemGroupData"].push_back("1,Coin^0*0*5^");
    // With its entry gone from the map, Check writes no file for this table.
    tables_.erase("Data/ActivityData");
    const std::string text = Text(Check());
    for (const char* expected : {
             "Data/GameLevelData: row 2, column Id: level 2 has no row in Data/LevelData",
             "Data/ModelData: row 105, column Id: character type 1 has no level 5 row",
             "Data/PropConfigData: row 25, column Id: there is no row for SpeedAdd (25)",
             "Data/RoadData: row 1, column Content: point 2 (\"5*5\") has fewer than three numbers",
             "Data/RoadData: row 1, column Content: has 1 usable points",
             "Data/TurnplateData: row 2, column Id: row 2 is missing",
             "Data/ItemGroupData: row 1, column -: line 4 repeats row id 1 of line 2",
             "Data/ActivityData: row -, column -: the table file is missing",
         }) {
        EXPECT_NE(text.find(expected), std::string::npos) << "expected: " << expected << "\nin:\n" << text;
    }
}

TEST(DataCheckShippedTest, ShippedTablesHaveNoProblems) {
    // The resource root is shared by the whole process. It is noted before the run and put back
    // right after it, ahead of the expectation, so that a later test does not read the shipped
    // tables in place of its own.
    const auto previousRoot = engine::Resources::Root();
    const auto problems = DataCheck::Run(RACER_ASSETS_DIR);
    engine::Resources::SetRoot(previousRoot);
    std::ostringstream out;
    DataCheck::PrintProblems(problems, out);
    EXPECT_TRUE(problems.empty()) << out.str();
}

}  // namespace
