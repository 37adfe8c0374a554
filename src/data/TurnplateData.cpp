/*
 * Reads wheel prizes from the table loaded at construction and pays them out through the installed
 * IItemGrant. AddAward fetches the prize through the same accessors callers use, then takes either
 * the phone credit or the item path.
 */
#include "data/TurnplateData.h"

#include "data/IItemGrant.h"
#include "data/ItemType.h"
#include "engine/Log.h"

TurnplateData& TurnplateData::Instance() {
    static TurnplateData instance;
    return instance;
}

TurnplateData::TurnplateData() { InitData(std::string(kResource)); }

const std::string& TurnplateData::GetItemType(int index) const { return ReadText("ItemType", index + 1); }

int TurnplateData::GetAwardCount(int index) const { return ReadInt("AwardCount", index + 1); }

const std::string& TurnplateData::GetSpriteName(int index) const { return ReadText("SpriteName", index + 1); }

// Every accessor adds 1 itself, so index is passed on unchanged: prize 0 reads row 1.
void TurnplateData::AddAward(int index) const {
    IItemGrant* grant = IItemGrant::Installed();
    if (grant == nullptr) {
        engine::Log::Info(
            "TurnplateData.AddAward({}): no item grant (IItemGrant) installed yet; the prize is not "
            "given.",
            index);
        return;
    }
    const std::string& typeText = GetItemType(index);
    const int count = GetAwardCount(index);
    // Tested before the enum parse, which would reject this text. This path returns without
    // sending an event.
    if (typeText == kHuaFei) {
        grant->AddHuaFeiAmount(static_cast<float>(count));
        return;
    }
    const auto type = EnumTable::Parse<ItemType>(typeText);
    if (!type) {
        engine::Log::Info(
            "{}: row {}, column ItemType: \"{}\" is neither an ItemType name nor HuaFei; write one "
            "of {} or HuaFei. The prize is not given.",
            FileName, index + 1, typeText, EnumTable::NameList<ItemType>());
        return;
    }
    // Reached only with a parsed type. A count of 5 is reported as "数量_5".
    grant->AddItemNum(*type, count);
    grant->SendEvent(kTurnplateEvent,
                     {"类型_" + std::string(EnumTable::Name(*type)), "数量_" + std::to_string(count), "Level",
                      std::to_string(grant->GetSelectedLevel())});
}
