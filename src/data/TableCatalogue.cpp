/*
 * Walks the table singletons in one hard-coded sequence, handing each to a visitor together with
 * the resource name its class declares. ReloadAll is that walk with a visitor that runs InitData,
 * so a table added to ForEach is reloaded too. Instance() creates its table on first use, and
 * TurnplateData and both WuJing tables load themselves in their constructors, so for these the
 * walk alone is enough to load them early.
 */
#include "data/TableCatalogue.h"

#include "data/AchievementData.h"
#include "data/ActivityData.h"
#include "data/BuySkillData.h"
#include "data/ClearanceRedPaperData.h"
#include "data/CommonGiftAwardData.h"
#include "data/ConvertCenterData.h"
#include "data/DailyMissionData.h"
#include "data/GameLevelData.h"
#include "data/GamePlayingActivityData.h"
#include "data/GuideTextData.h"
#include "data/ItemData.h"
#include "data/ItemGroupData.h"
#include "data/LevelData.h"
#include "data/LuckyNumbersData.h"
#include "data/MissionData.h"
#include "data/ModelAnimationData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/RandomPhoneNumData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/ShopData.h"
#include "data/SignInData.h"
#include "data/StrengthData.h"
#include "data/TurnplateData.h"
#include "data/WuJingConfigData.h"
#include "data/WuJingScenepathData.h"

#include <string>

// The calls run one after another on the caller's thread, sorted by class name. A new table needs
// both its include and a line here, because nothing registers itself. An exception thrown by visit
// ends the walk, leaving the later tables unvisited, and an empty std::function throws
// std::bad_function_call at the first line.
void TableCatalogue::ForEach(const std::function<void(IData& table, std::string_view resource)>& visit) {
    visit(AchievementData::Instance(), AchievementData::kResource);
    visit(ActivityData::Instance(), ActivityData::kResource);
    visit(BuySkillData::Instance(), BuySkillData::kResource);
    visit(ClearanceRedPaperData::Instance(), ClearanceRedPaperData::kResource);
    visit(CommonGiftAwardData::Instance(), CommonGiftAwardData::kResource);
    visit(ConvertCenterData::Instance(), ConvertCenterData::kResource);
    visit(DailyMissionData::Instance(), DailyMissionData::kResource);
    visit(GameLevelData::Instance(), GameLevelData::kResource);
    visit(GamePlayingActivityData::Instance(), GamePlayingActivityData::kResource);
    visit(GuideTextData::Instance(), GuideTextData::kResource);
    visit(ItemData::Instance(), ItemData::kResource);
    visit(ItemGroupData::Instance(), ItemGroupData::kResource);
    visit(LevelData::Instance(), LevelData::kResource);
    visit(LuckyNumbersData::Instance(), LuckyNumbersData::kResource);
    visit(MissionData::Instance(), MissionData::kResource);
    visit(ModelAnimationData::Instance(), ModelAnimationData::kResource);
    visit(ModelData::Instance(), ModelData::kResource);
    visit(PropConfigData::Instance(), PropConfigData::kResource);
    visit(RandomPhoneNumData::Instance(), RandomPhoneNumData::kResource);
    visit(RewardData::Instance(), RewardData::kResource);
    visit(RoadData::Instance(), RoadData::kResource);
    visit(ShopData::Instance(), ShopData::kResource);
    visit(SignInData::Instance(), SignInData::kResource);
    visit(StrengthData::Instance(), StrengthData::kResource);
    visit(TurnplateData::Instance(), TurnplateData::kResource);
    visit(WuJingConfigData::Instance(), WuJingConfigData::kResource);
    visit(WuJingScenepathData::Instance(), WuJingScenepathData::kResource);
}

void TableCatalogue::ReloadAll() {
    // The view is copied into a std::string for InitData. A table first created by this walk may
    // load twice: TurnplateData, for one, loads in its constructor and then again here.
    ForEach([](IData& table, std::string_view resource) { table.InitData(std::string(resource)); });
}
