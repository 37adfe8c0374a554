// Any bytes as the save file (first byte even), or as the deciphered document (first byte odd):
// loading always ends with a usable document that every accessor can read and that saves and
// reads back the same.
#include "FuzzDataFolder.h"

#include "data/DesCode.h"
#include "data/FileTool.h"
#include "data/PlayerData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzDataFolder::Path();
    FuzzDataFolder::Clear();
    if (size == 0) {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file = body;
    if ((data[0] & 1) != 0) {
        file = DesCode::EncryptDES(body, DesCode::PassWord()).value_or(body);
    }
    // Some inputs also leave a backup beside the save file.
    if ((data[0] & 2) != 0) {
        FileTool::WriteWholeFile("PlayerData.backup", file);
    }
    FileTool::WriteWholeFile("PlayerData", file);

    PlayerData::ResetInstance();
    PlayerData& player = PlayerData::Instance();
    for (const auto& entry : EnumTable::Entries<ItemType>()) {
        player.AddItemNum(entry.value, player.GetItemNum(entry.value));
    }
    player.GetGameMode();
    player.GetSoundVolume();
    player.GetLevelStarState(3);
    player.SetLevelStarState(player.GetCurrentChallengeLevel(), 2);
    player.SetLevelMissionState(2, {1, 2});
    player.GetLevelMissionState(2, 1);
    player.UpdateModelState(player.GetSelectedModel() + 1);
    player.SetYizeGiftGetedState(player.GetSelectedLevel() % 50, true);
    player.SetAchievementCurrentNum(1, player.GetAchievementCurrentNum(1) + 1.5f);
    player.SetDailyMissionCurNum(0, player.GetDailyMissionState(0));
    player.GetStrengthRecoverLT();
    player.GetCommonGiftType();

    // Written once, the document reads back to the very same text.
    std::string written;
    JsonValue::DumpTo(player.miniJsonData, written);
    const auto back = JsonValue::ParseObject(written);
    if (!back || JsonValue(*back).Dump() != written) {
        std::abort();
    }
    return 0;
}
