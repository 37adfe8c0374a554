// The player's save document: loading and saving, what a damaged file gives back, and the typed
// operations the rest of the game uses.
#include "SaveTestFolder.h"

#include "data/IAchievementHooks.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Stands in for the achievements. Checks are appended in call order, so tests can compare whole
// sequences and clear them between steps, while the two id lists keep only what was passed last.
class RecordingHooks final : public IAchievementHooks {
public:
    void Check(AchievementType type, int num) override { checks.emplace_back(type, num); }
    void RefreshIds(const std::vector<int>& newIds) override { ids = newIds; }
    void RefreshAlreadyDone(const std::vector<int>& alreadyDone) override { done = alreadyDone; }

    std::vector<std::pair<AchievementType, int>> checks;
    std::vector<int> ids;
    std::vector<int> done;
};

// Runs each test with recording hooks installed, and offers helpers that write and read save files
// in the game's own enciphered form without going through PlayerData.
class SaveDocumentTest : public SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        IAchievementHooks::Install(&hooks_);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        IAchievementHooks::Install(nullptr);
        SaveTestFolder::TearDown();
    }

    // Parses the resource anew on each call, so a test may edit the result without affecting what
    // a later call compares against.
    static JsonValue::Object DefaultDocument() {
        return *JsonValue::ParseObject(*engine::Resources::LoadText("Data/PlayerData"));
    }

    // Writes document as the game would, enciphered with this device's key.
    void WriteSave(const JsonValue::Object& document, const std::string& name = "PlayerData") {
        // The closing newline matches the one-line form that the game writes.
        WriteFile(name, *DesCode::EncryptDES(JsonValue(document).Dump(), DesCode::PassWord()) + "\n");
    }

    // Deciphers the first line and parses it. The result is empty both when the text does not
    // decipher and when it deciphers to something other than a JSON object.
    std::optional<JsonValue::Object> ReadSave(const std::string& name = "PlayerData") {
        const std::string text = ReadFile(name);
        const auto plain = DesCode::DecryptDES(text.substr(0, text.find('\n')), DesCode::PassWord());
        return plain ? JsonValue::ParseObject(*plain) : std::nullopt;
    }

    RecordingHooks hooks_;
};

TEST_F(SaveDocumentTest, FreshInstallWritesTheEncipheredDefaultAndTheNextStartReadsItBack) {
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.GetLoadSource(), PlayerData::LoadSource::NewFile);
    const std::string file = ReadFile("PlayerData");
    ASSERT_FALSE(file.empty());
    // The first newline found is also the last character, which proves that there is exactly one.
    EXPECT_EQ(file.find('\n'), file.size() - 1) << "one line";
    EXPECT_EQ(file.find("Coin"), std::string::npos) << "not readable as plain text";
    EXPECT_EQ(ReadSave(), DefaultDocument());

    // The setters change only the document in memory. Without the SaveData call below, the restart
    // would bring back the default values.
    data.SetItemNum(ItemType::Coin, 4321);
    data.SetLevelStarState(1, 3);
    ASSERT_TRUE(data.SaveData());
    Restart();
    PlayerData& again = PlayerData::Instance();
    EXPECT_EQ(again.GetLoadSource(), PlayerData::LoadSource::SaveFile);
    EXPECT_EQ(again.GetItemNum(ItemType::Coin), 4321);
    EXPECT_EQ(again.GetLevelStarState(1), 3);
}

TEST_F(SaveDocumentTest, TheDefaultDocumentHoldsEveryKeyTheGameReads) {
    // Opened before the instance is created, so complaints made while loading count as well as
    // those made by the getters.
    engine::LogCapture capture;
    PlayerData& data = PlayerData::Instance();
    // These getters are called for what they log, not for their results. A key missing from the
    // default document shows up as a line in the capture.
    for (const auto& entry : EnumTable::Entries<ItemType>()) {
        data.GetItemNum(entry.value);
    }
    for (const auto& entry : EnumTable::Entries<UIGuideType>()) {
        EXPECT_TRUE(data.GetUIGuideState(entry.value)) << entry.name;
    }
    data.GetForeverDoubleCoin();
    data.GetGameMode();
    data.GetNewPlayerState();
    data.GetIsUIGuideEnd();
    data.CheckHasGetedHuiKuiBigGiftState(1);
    data.GetHuiKuiMiniGiftState();
    data.GetVorlBrotherState();
    data.GetOneKeyToFullLevelGetedState();
    data.GetYizeGiftGetedState(1);
    data.GetPassGameGiftGetedState(1);
    data.GetSelectedModel();
    data.GetModelState();
    data.GetCurrentChallengeLevel();
    data.GetLevelStarState(1);
    data.GetLevelMissionState(1, 1);
    data.GetLevePlayCount();
    data.GetEachLevelFailCount();
    data.GetSignInTimes();
    data.GetLastSignInDate();
    data.GetFreeRebornTimes();
    data.GetStrengthRecoverLT();
    data.GetLastTurnplateDate();
    data.GetLastTurnplateRecoverLT();
    data.GetUseTurnplateTime();
    data.GetAchievementIds();
    data.GetAchievementCurrentNum();
    data.GetAchievementState();
    data.GetAchievementAreadyIsGet();
    data.GetDailyMissionCurNum();
    data.GetDailyMissionState();
    data.GetDailyMissionDateTime();
    data.GetDailMissionCurMissionId();
    data.GetCommonGiftType();
    data.GetCommonGiftIsBuy();
    data.GetMonthCardGiftState();
    data.GetMonthCardGiftAutoRenewState();
    data.GetMonthCardGiftRewardsState();
    data.GetBuyMonthCardDate();
    data.GetIsShowedMonthCardGift();
    data.GetPlatformType();
    data.GetChannelType();
    data.GetIsATypeBagState();
    data.GetIsBTypeBagState();
    data.GetIsCTypeBagState();
    data.GetCTypeBagState();
    data.GetPlayBreathingEffectState();
    data.GetPlayFingerGuideState();
    data.GetHuaFeiAmount();
    // The three fragments are parts of the messages for missing or wrongly shaped values. Other
    // log lines are allowed.
    for (const std::string& line : capture.Lines()) {
        EXPECT_EQ(line.find("neither"), std::string::npos) << line;
        EXPECT_EQ(line.find(" holds "), std::string::npos) << line;
        EXPECT_EQ(line.find("is not"), std::string::npos) << line;
    }
    // A friendly start: something to spend, full energy, one hero, sound and music on.
    EXPECT_GT(data.GetItemNum(ItemType::Coin), 0);
    EXPECT_GT(data.GetItemNum(ItemType::Jewel), 0);
    EXPECT_EQ(data.GetItemNum(ItemType::Strength), 10);
    // The only hero owned is the selected one, so a new player never starts with a selection that
    // is not in the list.
    EXPECT_EQ(data.GetModelState(), std::vector<int>{data.GetSelectedModel()});
    EXPECT_TRUE(data.GetSoundState());
    EXPECT_TRUE(data.GetMusicState());
    EXPECT_FLOAT_EQ(data.GetMusicVolume(), 1.0f);
    EXPECT_EQ(data.GetAchievementIds().size(), 12u);
}

TEST_F(SaveDocumentTest, KeysASavedDocumentLacksComeFromTheDefaultAndStay) {
    JsonValue::Object document = DefaultDocument();
    // One key is removed inside a section and one at the top level, because a default has to be
    // filled in at both depths.
    document["Item"].AsObject().erase("Score");
    document["Item"].AsObject()["Coin"] = JsonValue(77);
    document.erase("ForeverDoubleCoin");
    WriteSave(document);
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.GetItemNum(ItemType::Score), 0);
    EXPECT_EQ(data.GetForeverDoubleCoin(), 0);
    // The defaults are not merely returned but have become part of the live document.
    EXPECT_TRUE(data.miniJsonData.at("Item").AsObject().contains("Score"));
    EXPECT_TRUE(data.miniJsonData.contains("ForeverDoubleCoin"));
    // Filling the gaps must not replace the rest of the section: the default has its own Coin
    // count, yet the saved 77 stays.
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), 77);
}

TEST_F(SaveDocumentTest, ItemCountsRaiseTheirEventAndFeedTheAchievements) {
    PlayerData& data = PlayerData::Instance();
    // Pairs an item with the event its count raises. A null event marks an item whose changes are
    // announced to nobody.
    struct Case {
        ItemType type;
        PlayerDataChangeHandler<int>* event;
    };
    const Case cases[] = {
        {ItemType::Coin, &data.CoinChangeEvent},          {ItemType::Jewel, &data.JewelChangeEvent},
        {ItemType::Strength, &data.StrengthChangeEvent},  {ItemType::FlyBomb, &data.FlyBombChangeEvent},
        {ItemType::ProtectShield, &data.ShieldChangeEvent}, {ItemType::SpeedUp, &data.SpeedUpChangeEvent},
        {ItemType::Magnet, &data.MagnetChangeEvent},      {ItemType::ColorEgg, &data.EggChangeEvent},
        {ItemType::Apple, nullptr},                       {ItemType::DoubleCoin, nullptr},
    };
    std::vector<std::pair<PlayerDataChangeHandler<int>*, int>> raised;
    for (const Case& c : cases) {
        if (c.event != nullptr) {
            // The pointer is copied into the handler, so each record says which event was raised
            // and a count sent through the wrong one is caught.
            c.event->add([&raised, event = c.event](const int& value) { raised.emplace_back(event, value); });
        }
    }
    for (const Case& c : cases) {
        // Emptied for each item, so that a size of 1 means one event for this change alone.
        raised.clear();
        const int before = data.GetItemNum(c.type);
        data.AddItemNum(c.type, 50);
        EXPECT_EQ(data.GetItemNum(c.type), before + 50);
        if (c.event == nullptr) {
            EXPECT_TRUE(raised.empty()) << EnumTable::Name(c.type);
        } else {
            ASSERT_EQ(raised.size(), 1u) << EnumTable::Name(c.type);
            // The event carries the new total, not the amount added: Strength starts at 10, so
            // adding 50 announces 60.
            EXPECT_EQ(raised[0], std::make_pair(c.event, before + 50));
        }
    }
    // Achievements are told the amount added, not the total, and of the items in the table only
    // coins and jewels are reported.
    EXPECT_EQ(hooks_.checks, (std::vector<std::pair<AchievementType, int>>{{AchievementType::CollectCoin_Total, 50},
                                                                         {AchievementType::CollectJewel_Total, 50}}));

    // Spending and setting a count are not collecting, so neither may reach the achievements.
    // These calls also cover the variants that take the item's name as text.
    hooks_.checks.clear();
    data.ReduceItemNum("Coin", 20);
    data.SetItemNum("Jewel", 3);
    EXPECT_EQ(data.GetItemNum("Jewel"), 3);
    EXPECT_TRUE(hooks_.checks.empty());

    engine::LogCapture capture;
    // A value outside the enum is answered with 0 and a log line, and an unknown name given to
    // AddItemNum is logged in the same way.
    EXPECT_EQ(data.GetItemNum(static_cast<ItemType>(99)), 0);
    EXPECT_TRUE(capture.Contains("Error Type : 99"));
    data.AddItemNum("NoSuchThing", 5);
    EXPECT_TRUE(capture.Contains("Error Type : NoSuchThing"));
}

TEST_F(SaveDocumentTest, ClearingTheEventsDropsOnlyTheSceneDisplays) {
    PlayerData& data = PlayerData::Instance();
    int heard = 0;
    const auto count = [&heard](const int&) { ++heard; };
    // Subscribes the same counter to nine events, so that the two which survive the clearing stand
    // out from the seven which do not.
    for (auto* event : {&data.CoinChangeEvent, &data.JewelChangeEvent, &data.StrengthChangeEvent,
                        &data.UpdateModelChangeEvent, &data.FlyBombChangeEvent, &data.ShieldChangeEvent,
                        &data.SpeedUpChangeEvent, &data.MagnetChangeEvent, &data.EggChangeEvent}) {
        event->add(count);
    }
    data.ClearPlayerDataChangeEvent();
    for (auto* event : {&data.CoinChangeEvent, &data.JewelChangeEvent, &data.StrengthChangeEvent,
                        &data.UpdateModelChangeEvent, &data.FlyBombChangeEvent, &data.ShieldChangeEvent,
                        &data.SpeedUpChangeEvent}) {
        EXPECT_EQ(event->Count(), 0u);
    }
    // ClearPlayerDataChangeEvent leaves these two alone, so whoever subscribes to them has to
    // unsubscribe by itself.
    EXPECT_EQ(data.MagnetChangeEvent.Count(), 1u);
    EXPECT_EQ(data.EggChangeEvent.Count(), 1u);
}

TEST(PlayerDataChangeHandler, SubscribersMayLeaveOrJoinWhileAnEventIsRaised) {
    PlayerDataChangeHandler<int> event;
    std::vector<std::string> heard;
    // Declared ahead of the subscription because the handler removes itself through this handle.
    // It is captured by reference, so by the time the event is raised it holds the value that add
    // returned.
    PlayerDataChangeHandler<int>::Handle first = 0;
    first = event.add([&](const int& value) {
        heard.push_back("first " + std::to_string(value));
        // The handler goes on using its captures on the next line, so Invoke has to keep a running
        // handler alive after its removal.
        event.remove(first);
        event.add([&](const int& later) { heard.push_back("late " + std::to_string(later)); });
    });
    const auto second = event.add([&](const int& value) { heard.push_back("second " + std::to_string(value)); });
    event.Invoke(1);
    event.Invoke(2);
    event.remove(second);
    event.Invoke(3);
    // A raise works through the subscribers it started with: the late one joins during the first
    // raise but is first heard with 2, and second is still reached although first left before it.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2", "late 2", "late 3"}));
}

TEST_F(SaveDocumentTest, PerLevelListsGrowOneLevelAtATime) {
    PlayerData& data = PlayerData::Instance();
    // Two levels are recorded, so level 3 reads as 0 until its first result is appended at the
    // end.
    data.SetLevelStarState(std::vector<int>{3, 2});
    EXPECT_EQ(data.GetLevelStarState(3), 0);
    data.SetLevelStarState(3, 1);
    EXPECT_EQ(data.GetLevelStarState(), (std::vector<int>{3, 2, 1}));
    // A recorded level is overwritten, even by a lower value: level 1 goes from 3 stars to 2.
    // Keeping the best result is left to the caller.
    data.SetLevelStarState(1, 2);
    EXPECT_EQ(data.GetProperty("LevelStarState").AsText(), "2|2|1");

    engine::LogCapture capture;
    // Levels count from 1, so level 0 has no place in the list. The write is logged and changes
    // nothing, and reading it gives 0.
    data.SetLevelStarState(0, 3);
    EXPECT_EQ(data.GetLevelStarState(), (std::vector<int>{2, 2, 1}));
    EXPECT_TRUE(capture.Contains("level 0 does not exist"));
    EXPECT_EQ(data.GetLevelStarState(0), 0);

    // The first failure may come at any level; it is counted at that level.
    data.SetSelectedLevel(3);
    data.SetEachLevelFailCount(1);
    // The call adds to the stored count instead of replacing it: 1 and then 2 make 3. The levels
    // before the selected one are filled with zeros, giving "0|0|3".
    data.SetEachLevelFailCount(2);
    EXPECT_EQ(data.GetEachLevelFailCount(), 3);
    EXPECT_EQ(data.GetProperty("EachLevelFailCount").AsText(), "0|0|3");
    // The count read is that of the selected level, so changing the selection changes the answer
    // without touching the list.
    data.SetSelectedLevel(1);
    EXPECT_EQ(data.GetEachLevelFailCount(), 0);
    EXPECT_EQ(data.GetLevePlayCount(), 0);
}

TEST_F(SaveDocumentTest, GiftStatesPadBothListsToTheLevel) {
    PlayerData& data = PlayerData::Instance();
    // Level 3 gives this list three entries, while the other list is filled only up to level 2.
    // That leaves level 3 free to be appended there by its own setter, which happens below.
    data.SetYizeGiftGetedState(3, true);
    EXPECT_EQ(data.GetProperty("YizeGiftGetedState").AsText(), "0|0|1");
    EXPECT_EQ(data.GetProperty("PassGameGiftGetedState").AsText(), "0|0");
    EXPECT_TRUE(data.GetYizeGiftGetedState(3));
    EXPECT_FALSE(data.GetYizeGiftGetedState(2));
    // The list ends at level 2, and a level past the end counts as not collected.
    EXPECT_FALSE(data.GetPassGameGiftGetedState(3));
    data.SetPassGameGiftGetedState(3, true);
    EXPECT_EQ(data.GetPassGameGiftGetedStateArr(), (std::vector<int>{0, 0, 1}));
    data.SetYizeGiftGetedState(3, false);
    EXPECT_FALSE(data.GetYizeGiftGetedState(3));
}

TEST_F(SaveDocumentTest, LevelMissionsRecordEachFulfilledIdOnce) {
    PlayerData& data = PlayerData::Instance();
    // Levels are separated by "|" and the mission ids within a level by "*", so "1*2|3*4" means
    // missions 1 and 2 on level 1, and 3 and 4 on level 2.
    data.SetLevelMissionState(1, {1, 2});
    EXPECT_EQ(data.GetLevelMissionState(), "1*2");
    data.SetLevelMissionState(2, {3});
    // Mission 3 is already recorded, so only 4 is added. Replaying a level therefore cannot pile
    // up duplicates.
    data.SetLevelMissionState(2, {3, 4});
    EXPECT_EQ(data.GetLevelMissionState(), "1*2|3*4");
    EXPECT_TRUE(data.GetLevelMissionState(1, 2));
    EXPECT_FALSE(data.GetLevelMissionState(1, 3));
    EXPECT_FALSE(data.GetLevelMissionState(3, 1));
    // An empty text is a level without fulfilled missions. Its first id must be written without a
    // leading "*", giving "6" and not "*6".
    data.SetLevelMissionState(std::vector<std::string>{"1", "", "5"});
    data.SetLevelMissionState(2, {6});
    EXPECT_EQ(data.GetLevelMissionState(), "1|6|5");
}

TEST_F(SaveDocumentTest, UpdatingACharacterReplacesItsTypeOrAddsIt) {
    PlayerData& data = PlayerData::Instance();
    std::vector<int> announced;
    data.UpdateModelChangeEvent.add([&](const int& id) { announced.push_back(id); });
    data.SetModelState({101, 202});
    // Drops whatever SetModelState reported, so that only the two updates below are compared.
    hooks_.checks.clear();
    // An id holds both type and level: 203 is type 2 at level 3. It takes the place of 202, which
    // has the same type, while 301 has a type not yet owned and is appended.
    data.UpdateModelState(203);
    EXPECT_EQ(data.GetProperty("ModelState").AsText(), "101|203");
    data.UpdateModelState(301);
    EXPECT_EQ(data.GetModelState(), (std::vector<int>{101, 203, 301}));
    EXPECT_EQ(announced, (std::vector<int>{203, 301}));
    // Each update reports the number of characters first and then the level of the updated one.
    // The upgrade to 203 leaves the count at 2, and adding 301 raises it to 3.
    EXPECT_EQ(hooks_.checks, (std::vector<std::pair<AchievementType, int>>{{AchievementType::Role_Count_Total, 2},
                                                                         {AchievementType::AnyRole_Level, 3},
                                                                         {AchievementType::Role_Count_Total, 3},
                                                                         {AchievementType::AnyRole_Level, 1}}));
    // An empty list is stored as empty text, with no separator or zero left behind.
    data.SetModelState({});
    EXPECT_EQ(data.GetProperty("ModelState").AsText(), "");
}

TEST_F(SaveDocumentTest, OnlyTheTwoGameModesAreStored) {
    PlayerData& data = PlayerData::Instance();
    data.SetGameMode("WuJin");
    EXPECT_TRUE(data.IsWuJinGameMode());
    // An unknown mode and one in the wrong case are both ignored, so the mode stored before
    // remains.
    data.SetGameMode("Arcade");
    data.SetGameMode("level");
    EXPECT_EQ(data.GetGameMode(), "WuJin");
    data.SetGameMode("Level");
    EXPECT_FALSE(data.IsWuJinGameMode());
}

TEST_F(SaveDocumentTest, ListIndexVariantsRefuseIndexesOutsideTheList) {
    PlayerData& data = PlayerData::Instance();
    data.SetAchievementIds(std::vector<int>{1, 4, 7});
    EXPECT_EQ(hooks_.ids, (std::vector<int>{1, 4, 7}));
    // Indexes in these lists count from 0, unlike level numbers, so index 1 changes the 4. The
    // hooks receive the whole list again and not just the changed entry.
    data.SetAchievementIds(1, 5);
    EXPECT_EQ(hooks_.ids, (std::vector<int>{1, 5, 7}));
    data.SetAchievementAreadyIsGet(std::vector<int>{0, 3, 0});
    EXPECT_EQ(hooks_.done, (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(data.GetAchievementAreadyIsGet(1), 3);
    // The last value has seven digits, so writing the list with only six significant digits would
    // alter it.
    data.SetAchievementCurrentNum(std::vector<float>{0.5f, 2.0f, 1234567.0f});
    data.SetAchievementCurrentNum(0, 1.25f);
    EXPECT_EQ(data.GetAchievementCurrentNum(), (std::vector<float>{1.25f, 2.0f, 1234567.0f}));

    engine::LogCapture capture;
    // With two entries, index 2 is the first one refused. Nothing grows here, in contrast to the
    // lists kept per level.
    data.SetAchievementState(std::vector<int>{0, 0});
    data.SetAchievementState(2, 1);
    data.SetAchievementState(-1, 1);
    EXPECT_EQ(data.GetAchievementState(), (std::vector<int>{0, 0}));
    EXPECT_EQ(data.GetAchievementState(5), 0);
    EXPECT_FLOAT_EQ(data.GetAchievementCurrentNum(3), 0.0f);
    // Four calls were out of range: two writes, at 2 and -1, and two reads, at 5 and 3. One line
    // for each also shows that the valid calls logged nothing.
    EXPECT_EQ(capture.Lines().size(), 4u);
    EXPECT_TRUE(capture.Contains("Error Index !"));

    std::vector<std::vector<int>> raised;
    data.DailyMissionStateChangeEvent.add([&](const std::vector<int>& values) { raised.push_back(values); });
    // A list with a single entry does not raise the event, whereas the three entries set below do.
    data.SetDailyMissionCurNum(std::vector<int>{9});
    EXPECT_TRUE(raised.empty());
    data.SetDailyMissionCurNum(std::vector<int>{1, 2, 3});
    data.SetDailyMissionState(1, 1);
    // Both daily mission lists are announced through this one event, and always whole: changing
    // index 1 of the state sends all seven entries, not the index.
    EXPECT_EQ(raised, (std::vector<std::vector<int>>{{1, 2, 3}, {0, 1, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(data.GetDailyMissionState(1), 1);
}

TEST_F(SaveDocumentTest, TextAndMomentValuesRoundTripThroughASave) {
    PlayerData& data = PlayerData::Instance();
    // Too large for a double, which can hold only multiples of 128 at this size. The final digits
    // survive only if the value stays a 64-bit integer or a text through saving and loading.
    data.SetStrengthRecoverLT(638400000000000123);
    data.SetLastTurnplateRecoverLT(-5);
    data.SetCommonGiftType(PayType::SheildGift);
    data.SetSoundVolume(0.35f);
    data.SetLastSignInDate("2024/05/01 10:00:00");
    data.SetLastTurnplateDate();
    ASSERT_TRUE(data.SaveData());
    Restart();
    PlayerData& again = PlayerData::Instance();
    EXPECT_EQ(again.GetStrengthRecoverLT(), 638400000000000123);
    EXPECT_EQ(again.GetLastTurnplateRecoverLT(), -5);
    EXPECT_EQ(again.GetCommonGiftType(), PayType::SheildGift);
    EXPECT_FLOAT_EQ(again.GetSoundVolume(), 0.35f);
    EXPECT_EQ(again.GetLastSignInDate(), "2024/05/01 10:00:00");
    // Setting the date without an argument stores a text as long as "2024/05/01 10:00:00": ten
    // characters of date, a space and eight of time.
    EXPECT_EQ(again.GetLastTurnplateDate().size(), 19u);
}

TEST_F(SaveDocumentTest, AnUnreadableSaveFileLoadsTheBackupAndKeepsTheDamagedFile) {
    PlayerData::Instance().SetItemNum(ItemType::Coin, 1111);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    // The second save moves the first into the backup. The backup therefore holds 1111 and the
    // save file 2222, and the count read later tells which of them was loaded.
    PlayerData::Instance().SetItemNum(ItemType::Coin, 2222);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    const std::string backup = ReadFile("PlayerData.backup");

    const std::string good = ReadFile("PlayerData");
    // Each content fails at a different stage: some cannot be deciphered with this device's key,
    // one deciphers to an array, and the last is a valid object that has none of the document's
    // keys.
    const struct {
        const char* what;
        std::string content;
    } damages[] = {
        {"torn", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"null", "null\n"},
        {"another device's key", *DesCode::EncryptDES(JsonValue(DefaultDocument()).Dump(), "Another1") + "\n"},
        {"not an object", *DesCode::EncryptDES("[1,2,3]", DesCode::PassWord()) + "\n"},
        {"none of the keys", *DesCode::EncryptDES(R"({"x":1})", DesCode::PassWord()) + "\n"},
    };
    for (const auto& damage : damages) {
        WriteFile("PlayerData", damage.content);
        // Written again for each case, because the recovery and the save of the round before may
        // have changed the files.
        WriteFile("PlayerData.backup", backup);
        Restart();
        engine::LogCapture capture;
        PlayerData& data = PlayerData::Instance();
        EXPECT_EQ(data.GetLoadSource(), PlayerData::LoadSource::Backup) << damage.what;
        EXPECT_EQ(data.GetItemNum(ItemType::Coin), 1111) << damage.what;
        EXPECT_TRUE(capture.Contains("loaded the backup")) << damage.what;
        // The damaged file is set aside byte for byte before the save file is replaced.
        EXPECT_EQ(ReadFile("PlayerData.damaged"), damage.content) << damage.what;
        // The save file is whole again straight away.
        ASSERT_TRUE(ReadSave().has_value()) << damage.what;
        // The restored save holds the backup's count, so the recovery would survive another
        // restart even if the game never saved again.
        EXPECT_EQ(ReadSave()->at("Item").AsObject().at("Coin"), JsonValue(1111));
    }
}

TEST_F(SaveDocumentTest, WithNoReadableBackupTheDefaultDocumentIsLoadedAndSaid) {
    PlayerData::Instance();
    // Runs once with no backup file at all and once with one that is just as unreadable. Both have
    // to end with the default document.
    for (const bool withBackup : {false, true}) {
        WriteFile("PlayerData", "garbage\n");
        if (withBackup) {
            WriteFile("PlayerData.backup", "also garbage\n");
        } else {
            std::filesystem::remove(File("PlayerData.backup"));
        }
        Restart();
        engine::LogCapture capture;
        PlayerData& data = PlayerData::Instance();
        EXPECT_EQ(data.GetLoadSource(), PlayerData::LoadSource::Default);
        EXPECT_EQ(data.miniJsonData, DefaultDocument());
        EXPECT_TRUE(capture.Contains("does not decipher"));
        EXPECT_TRUE(capture.Contains("loaded the default document"));
        // The log mentions the backup only when there was one to try, so the message tells the two
        // situations apart.
        EXPECT_EQ(capture.Contains("the backup"), withBackup);
        EXPECT_EQ(ReadSave(), DefaultDocument());
    }
}

TEST_F(SaveDocumentTest, AWrongShapeInsideASaveKeepsEverythingElse) {
    JsonValue::Object document = DefaultDocument();
    // Damages one whole section and one single value, and changes others validly, to show that
    // only the unusable parts fall back to their defaults.
    document["Item"] = JsonValue(5);
    document["SelectedLevel"] = JsonValue("seven");
    document["CurrentChallengeLevel"] = JsonValue(9);
    document["SoundState"] = JsonValue("False");
    document["MusicVolume"] = JsonValue("0.25");
    WriteSave(document);
    engine::LogCapture capture;
    PlayerData& data = PlayerData::Instance();
    // The file still counts as a readable save, so neither the backup nor the whole default
    // document is loaded in its place.
    EXPECT_EQ(data.GetLoadSource(), PlayerData::LoadSource::SaveFile);
    EXPECT_TRUE(capture.Contains("section \"Item\" holds an integer"));
    // The expected count is taken from the default document itself, so changing the starting coins
    // does not break this test.
    EXPECT_EQ(data.GetItemNum(ItemType::Coin), DefaultDocument().at("Item").AsObject().at("Coin").AsInt());
    // A text where an integer belongs is answered with the default level, 1, and is logged
    // together with the value found.
    EXPECT_EQ(data.GetSelectedLevel(), 1);
    EXPECT_TRUE(capture.Contains("\"SelectedLevel\" holds a text (\"seven\"), not an integer"));
    EXPECT_EQ(data.GetCurrentChallengeLevel(), 9);
    // Values read through their text accept texts.
    EXPECT_FALSE(data.GetSoundState());
    EXPECT_FLOAT_EQ(data.GetMusicVolume(), 0.25f);
}

TEST_F(SaveDocumentTest, EverySaveKeepsThePreviousOneAsTheBackup) {
    PlayerData& data = PlayerData::Instance();
    for (int coins : {10, 20, 30}) {
        data.SetItemNum(ItemType::Coin, coins);
        ASSERT_TRUE(data.SaveData());
    }
    EXPECT_EQ(ReadSave()->at("Item").AsObject().at("Coin"), JsonValue(30));
    // Only one earlier save is kept: after 10, 20 and 30 the file holds 30 and the backup 20, and
    // 10 is gone.
    EXPECT_EQ(ReadSave("PlayerData.backup")->at("Item").AsObject().at("Coin"), JsonValue(20));
}

TEST_F(SaveDocumentTest, ACrashBetweenTheTemporaryWriteAndTheRenameLosesNothingSaved) {
    PlayerData::Instance().SetItemNum(ItemType::Coin, 111);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    PlayerData::Instance().SetItemNum(ItemType::Coin, 222);
    // Stops the save after the temporary file is written but before it takes the save file's name,
    // so 222 never reaches the real file.
    FileTool::SimulateCrashBeforeRename(true);
    // The save has to report the failure, since a caller told otherwise would believe that 222 was
    // stored.
    EXPECT_FALSE(PlayerData::Instance().SaveData());
    // The switch belongs to FileTool and not to this test, so leaving it on would make later saves
    // fail too.
    FileTool::SimulateCrashBeforeRename(false);
    Restart();
    EXPECT_EQ(PlayerData::Instance().GetLoadSource(), PlayerData::LoadSource::SaveFile);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::Coin), 111);
}

// A real crash: another process saves over and over and is killed at a random moment.
TEST_F(SaveDocumentTest, KillingTheGameMidSaveAlwaysLeavesAReadableSave) {
    // Makes sure that a complete save exists even if the child is killed before it finishes its
    // first one.
    PlayerData::Instance().SetItemNum(ItemType::Coin, 1);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    for (int round = 0; round < 8; ++round) {
        // The child works on its own copy of the memory, so the two processes share only the files
        // and the parent sees nothing but what reached the disk.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit on purpose: a child that left it would go on running the rest
            // of the test as a second copy. Only the kill ends it.
            for (int coins = 2;; ++coins) {
                PlayerData::Instance().SetItemNum(ItemType::Coin, coins);
                PlayerData::Instance().SaveData();
            }
        }
        // The waits run from 3 to 52 milliseconds in steps of 7, so the kills fall at different
        // points of the saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child to end guarantees that it no longer writes when the files are read
        // below, and leaves no zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        Restart();
        PlayerData& data = PlayerData::Instance();
        // Needing the backup would already be a failure: the save file itself has to be whole at
        // any moment, either the old one or the new one.
        ASSERT_EQ(data.GetLoadSource(), PlayerData::LoadSource::SaveFile) << "round " << round;
        // How far the child counted is unknown, so only the lower bound is certain: the 1 saved
        // before the first round.
        EXPECT_GE(data.GetItemNum(ItemType::Coin), 1);
    }
}

}  // namespace
