// PlayerData: sound settings, sign-in, revivals, energy and wheel moments, achievements, daily
// missions, the common gift, the month card and the mirrored platform switches.
#include "data/PlayerData.h"

#include "data/IAchievementHooks.h"
#include "engine/Log.h"

#include <ctime>

// Getter and setter of each setting are tied only by the key text, so a key renamed in one must be
// renamed in the other, and values already saved under the old key are no longer found.
bool PlayerData::GetSoundState() { return ReadBoolViaText("SoundState"); }
void PlayerData::SetSoundState(bool state) { SetProperty("SoundState", JsonValue(state)); }
bool PlayerData::GetMusicState() { return ReadBoolViaText("MusicState"); }
void PlayerData::SetMusicState(bool state) { SetProperty("MusicState", JsonValue(state)); }
float PlayerData::GetSoundVolume() { return ReadFloatViaText("SoundVolume"); }
void PlayerData::SetSoundVolume(float volume) { SetProperty("SoundVolume", JsonValue(volume)); }
float PlayerData::GetMusicVolume() { return ReadFloatViaText("MusicVolume"); }
void PlayerData::SetMusicVolume(float volume) { SetProperty("MusicVolume", JsonValue(volume)); }

int PlayerData::GetSignInTimes() { return ReadExactInt("SignInTimes"); }
void PlayerData::SetSignInTimes(int times) { SetProperty("SignInTimes", JsonValue(times)); }
std::string PlayerData::GetLastSignInDate() { return ReadText("LastSignInDate"); }
void PlayerData::SetLastSignInDate(std::string_view date) { SetProperty("LastSignInDate", JsonValue(date)); }
int PlayerData::GetFreeRebornTimes() { return ReadExactInt("FreeRebornTimes"); }
void PlayerData::SetFreeRebornTimes(int times) { SetProperty("FreeRebornTimes", JsonValue(times)); }
// Reads the stored count and writes back one more, so 2 becomes 3. It goes through the setter,
// which keeps the key in one pair of methods.
void PlayerData::AddFreeRebornTimes() { SetFreeRebornTimes(GetFreeRebornTimes() + 1); }

int64_t PlayerData::GetStrengthRecoverLT() { return ReadLongViaText("StrengthRecoverLT"); }
// Stored as decimal text rather than a JSON number. A 64-bit tick count can pass 2^53, above which
// a number held as a double loses its last digits. The getter must therefore keep parsing text.
void PlayerData::SetStrengthRecoverLT(int64_t ticks) { SetProperty("StrengthRecoverLT", JsonValue(std::to_string(ticks))); }

std::string PlayerData::GetLastTurnplateDate() { return ReadText("LastTurnplateDate"); }

// Stamps the current local time, so the text follows the device's clock and time zone. Month, day
// and time fields are zero-padded and run from largest to smallest, which makes two stamps compare
// in time order as plain text.
void PlayerData::SetLastTurnplateDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the struct on this stack frame; plain localtime would return a shared buffer that
    // another call can overwrite.
    localtime_r(&now, &local);
    char text[32];
    // A four-digit year gives 19 characters plus the terminator, well inside the 32. A longer
    // format must still fit, since strftime returns 0 when it does not and an empty date would be
    // stored.
    const size_t length = std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    // The string_view argument selects the overload that stores a given date, so this is not a
    // recursive call.
    SetLastTurnplateDate(std::string_view(text, length));
}

void PlayerData::SetLastTurnplateDate(std::string_view date) { SetProperty("LastTurnplateDate", JsonValue(date)); }
// The key is "TurnplateRecoverTick", not the method's name. As with the energy ticks, the value is
// saved as decimal text.
int64_t PlayerData::GetLastTurnplateRecoverLT() { return ReadLongViaText("TurnplateRecoverTick"); }
void PlayerData::SetLastTurnplateRecoverLT(int64_t ticks) {
    SetProperty("TurnplateRecoverTick", JsonValue(std::to_string(ticks)));
}
int PlayerData::GetUseTurnplateTime() { return ReadIntViaText("UseTurnplateTime"); }
void PlayerData::SetUseTurnplateTime(int times) { SetProperty("UseTurnplateTime", JsonValue(times)); }

std::vector<int> PlayerData::GetAchievementIds() { return ReadIntList("Achievement", "Ids"); }

// Stores first and notifies second, so the save already holds the new ids when RefreshIds runs.
// With no hooks installed the list is only stored.
void PlayerData::SetAchievementIds(const std::vector<int>& ids) {
    StoreIntList("Achievement", "Ids", ids);
    if (IAchievementHooks* hooks = IAchievementHooks::Installed()) {
        hooks->RefreshIds(ids);
    }
}

// Reads the whole list, swaps one entry and hands the result to the list overload, so a single
// change also reaches the hooks. When ReplaceIndexed returns false, nothing is written and nobody
// is notified.
void PlayerData::SetAchievementIds(int index, int value) {
    std::vector<int> ids = GetAchievementIds();
    if (ReplaceIndexed(ids, index, value)) {
        SetAchievementIds(ids);
    }
}

std::vector<float> PlayerData::GetAchievementCurrentNum() { return ReadFloatList("Achievement", "CurrentNum"); }

// Parses the full list on each call, so a loop over many indices is better served by fetching the
// list once. A bad index is logged and gives 0, which looks the same as a stored progress of 0.
float PlayerData::GetAchievementCurrentNum(int index) {
    const std::vector<float> nums = GetAchievementCurrentNum();
    // The size is cast to int to keep the comparison signed, and negatives are refused before the
    // cast to size_t below, where -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(nums.size())) {
        engine::Log::Info("Error Index !");
        return 0.0f;
    }
    return nums[static_cast<size_t>(index)];
}

// Joins the numbers with "|" into one text, the layout the list getter reads back. Unlike the id
// setter, this one does not call the achievement hooks.
void PlayerData::SetAchievementCurrentNum(const std::vector<float>& nums) {
    std::string text;
    for (size_t i = 0; i < nums.size(); ++i) {
        // The bar goes before each entry but the first, so three numbers get two bars and none at
        // either end. An empty list stores an empty text.
        if (i > 0) {
            text += '|';
        }
        text += JsonValue::FloatToText(nums[i]);
    }
    SetProperty("Achievement", "CurrentNum", JsonValue(std::move(text)));
}

// Replaces an existing entry and never lengthens the list: with three entries, index 3 is logged
// and refused, and the save stays as it was.
void PlayerData::SetAchievementCurrentNum(int index, float value) {
    std::vector<float> nums = GetAchievementCurrentNum();
    if (index < 0 || index >= static_cast<int>(nums.size())) {
        engine::Log::Info("Error Index !");
        return;
    }
    nums[static_cast<size_t>(index)] = value;
    SetAchievementCurrentNum(nums);
}

std::vector<int> PlayerData::GetAchievementState() { return ReadIntList("Achievement", "State"); }
int PlayerData::GetAchievementState(int index) { return ReadIndexed("Achievement", "State", index); }
void PlayerData::SetAchievementState(const std::vector<int>& states) { StoreIntList("Achievement", "State", states); }

// Same read, replace and store steps as the id version, but the list setter it ends in only saves,
// so no hook hears of a state change.
void PlayerData::SetAchievementState(int index, int value) {
    std::vector<int> states = GetAchievementState();
    if (ReplaceIndexed(states, index, value)) {
        SetAchievementState(states);
    }
}

// The saved key is "AlreadyIsGet" while the methods spell it differently. The key must keep its
// spelling, or existing saves lose this list.
std::vector<int> PlayerData::GetAchievementAreadyIsGet() { return ReadIntList("Achievement", "AlreadyIsGet"); }
int PlayerData::GetAchievementAreadyIsGet(int index) { return ReadIndexed("Achievement", "AlreadyIsGet", index); }

// The hooks get the complete list after it is stored, not just the entry that changed.
void PlayerData::SetAchievementAreadyIsGet(const std::vector<int>& ids) {
    StoreIntList("Achievement", "AlreadyIsGet", ids);
    if (IAchievementHooks* hooks = IAchievementHooks::Installed()) {
        hooks->RefreshAlreadyDone(ids);
    }
}

void PlayerData::SetAchievementAreadyIsGet(int index, int value) {
    std::vector<int> ids = GetAchievementAreadyIsGet();
    if (ReplaceIndexed(ids, index, value)) {
        SetAchievementAreadyIsGet(ids);
    }
}

std::vector<int> PlayerData::GetDailyMissionCurNum() { return ReadIntList("DailyMission", "CurNum"); }

// A list with fewer than two entries is dropped without a log line: it is neither stored nor
// announced. An empty list therefore cannot be used to clear the saved progress.
void PlayerData::SetDailyMissionCurNum(const std::vector<int>& nums) {
    if (nums.size() < 2) {
        return;
    }
    StoreIntList("DailyMission", "CurNum", nums);
    // Raised after the store, so a handler that calls the getter sees the new numbers.
    DailyMissionStateChangeEvent.Invoke(nums);
}

// Ends in the list setter, so its minimum length applies here too: with one saved entry, index 0
// can be replaced in the local copy, yet the change is not saved.
void PlayerData::SetDailyMissionCurNum(int index, int value) {
    std::vector<int> nums = GetDailyMissionCurNum();
    if (ReplaceIndexed(nums, index, value)) {
        SetDailyMissionCurNum(nums);
    }
}

std::vector<int> PlayerData::GetDailyMissionState() { return ReadIntList("DailyMission", "State"); }
int PlayerData::GetDailyMissionState(int index) { return ReadIndexed("DailyMission", "State", index); }

// Raises the same event as the progress setter, here with the states as its argument, and accepts
// a list of any length.
void PlayerData::SetDailyMissionState(const std::vector<int>& states) {
    StoreIntList("DailyMission", "State", states);
    DailyMissionStateChangeEvent.Invoke(states);
}

// A successful replacement raises the event once, through the list setter; a refused one raises
// nothing.
void PlayerData::SetDailyMissionState(int index, int value) {
    std::vector<int> states = GetDailyMissionState();
    if (ReplaceIndexed(states, index, value)) {
        SetDailyMissionState(states);
    }
}

std::string PlayerData::GetDailyMissionDateTime() { return ReadText("DailyMission", "DateTime"); }
void PlayerData::SetDailyMissionDateTime(std::string_view dateTime) {
    SetProperty("DailyMission", "DateTime", JsonValue(dateTime));
}
std::vector<int> PlayerData::GetDailMissionCurMissionId() { return ReadIntList("DailyMission", "CurMissionId"); }
void PlayerData::SetDailyMissionCurMissionId(const std::vector<int>& ids) {
    StoreIntList("DailyMission", "CurMissionId", ids);
}

// The save holds the offer as a name, which must match an entry of the PayType name table. Callers
// get a value in either case, so an unknown name shows up only in the log.
PayType PlayerData::GetCommonGiftType() {
    const std::string name = ReadText("CommonGift", "GiftType");
    if (const auto type = EnumTable::Parse<PayType>(name)) {
        return *type;
    }
    engine::Log::Info("PlayerData: \"CommonGift\".\"GiftType\" holds \"{}\", which is not a gift offer; write one of "
                      "{} in assets/Data/{}.json.",
                      name, EnumTable::NameList<PayType>(), DataFileName);
    // The fallback is the PayType of value 0, and the save is left unchanged, so each later read
    // logs again until the text is corrected.
    return static_cast<PayType>(0);
}

void PlayerData::SetCommonGiftType(PayType type) { SetProperty("CommonGift", "GiftType", JsonValue(type)); }
bool PlayerData::GetCommonGiftIsBuy() { return ReadExactBool("CommonGift", "IsBuy"); }
void PlayerData::SetCommonGiftIsBuy(bool state) { SetProperty("CommonGift", "IsBuy", JsonValue(state)); }

bool PlayerData::GetMonthCardGiftState() { return ReadExactBool("MonthCardGiftState"); }
void PlayerData::SetMonthCardGiftState(bool state) { SetProperty("MonthCardGiftState", JsonValue(state)); }
bool PlayerData::GetMonthCardGiftAutoRenewState() { return ReadExactBool("MonthCardGiftAutoRenewState"); }
void PlayerData::SetMonthCardGiftAutoRenewState(bool state) {
    SetProperty("MonthCardGiftAutoRenewState", JsonValue(state));
}
bool PlayerData::GetMonthCardGiftRewardsState() { return ReadExactBool("MonthCardGiftRewardsState"); }
void PlayerData::SetMonthCardGiftRewardsState(bool state) { SetProperty("MonthCardGiftRewardsState", JsonValue(state)); }
int PlayerData::GetBuyMonthCardDate() { return ReadExactInt("BuyMonthCardDate"); }
void PlayerData::SetBuyMonthCardDate(int month) { SetProperty("BuyMonthCardDate", JsonValue(month)); }
bool PlayerData::GetIsShowedMonthCardGift() { return ReadBoolViaText("IsShowedMonthCardGift"); }
void PlayerData::SetIsShowedMonthCardGift(bool state) { SetProperty("IsShowedMonthCardGift", JsonValue(state)); }
void PlayerData::SetRemoveAds(bool state) { SetProperty("RemoveAds", JsonValue(state)); }
std::string PlayerData::GetPlatformType() { return ReadText("PlatformType"); }
void PlayerData::SetPlatformType(std::string_view type) { SetProperty("PlatformType", JsonValue(type)); }
std::string PlayerData::GetChannelType() { return ReadText("ChannelType"); }
void PlayerData::SetChannelType(std::string_view type) { SetProperty("ChannelType", JsonValue(type)); }
// The A, B and C switches sit under separate keys. Setting one does not clear the others, so a
// caller that wants exactly one must write all three.
bool PlayerData::GetIsATypeBagState() { return ReadBoolViaText("IsATypeBag"); }
void PlayerData::SetIsATypeBagState(bool state) { SetProperty("IsATypeBag", JsonValue(state)); }
bool PlayerData::GetIsBTypeBagState() { return ReadBoolViaText("IsBTypeBag"); }
void PlayerData::SetIsBTypeBagState(bool state) { SetProperty("IsBTypeBag", JsonValue(state)); }
bool PlayerData::GetIsCTypeBagState() { return ReadBoolViaText("IsCTypeBag"); }
void PlayerData::SetIsCTypeBagState(bool state) { SetProperty("IsCTypeBag", JsonValue(state)); }
// "CTypeBagState" is a different key from "IsCTypeBag" above; the two values are stored
// independently.
bool PlayerData::GetCTypeBagState() { return ReadBoolViaText("CTypeBagState"); }
void PlayerData::SetCTypeBagState(bool state) { SetProperty("CTypeBagState", JsonValue(state)); }
bool PlayerData::GetPlayBreathingEffectState() { return ReadBoolViaText("PlayBreathingEffect"); }
void PlayerData::SetPlayBreathingEffectState(bool state) { SetProperty("PlayBreathingEffect", JsonValue(state)); }
bool PlayerData::GetPlayFingerGuideState() { return ReadBoolViaText("PlayFingerGuide"); }
void PlayerData::SetPlayFingerGuideState(bool state) { SetProperty("PlayFingerGuide", JsonValue(state)); }

float PlayerData::GetHuaFeiAmount() { return ReadFloatViaText("HuaFeiAmount"); }
// Adds to the stored amount and saves the sum, so 1.5 plus 0.25 gives 1.75. There is no clamp: a
// negative amount lowers the total.
void PlayerData::AddHuaFeiAmount(float amount) { SetProperty("HuaFeiAmount", JsonValue(GetHuaFeiAmount() + amount)); }
