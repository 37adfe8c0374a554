/*
 * Holds the gift offers as JSON objects: the shipped defaults, a working copy that getters read
 * and setters change, the last accepted update, and the document that update is merged into.
 * InitData fills the first two, preferring the writable file over the shipped text. Changes made
 * by SetProperty stay in memory until SaveData enciphers and writes them. UpdateJsonData writes
 * its merged result to a file and leaves the working copy alone, so RefreshJsonData must run
 * before an update to the active configuration is seen.
 */
#include "data/PayJsonData.h"

#include "data/BuildSettings.h"
#include "data/ConvertTool.h"
#include "data/DesCode.h"
#include "data/FileTool.h"
#include "data/RewardData.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>

namespace {

// GetProperty returns a reference, so the null value for an unknown key has to outlive the call.
const JsonValue kNothing;

// Names of documents come from outside (an update's "Version"), so only plain file names pass.
bool IsPlainFileName(std::string_view name) {
    // A leading dot is refused, which rules out "..", and the accepted characters include no slash
    // or colon, so a name cannot carry a path. "gift_1.2" passes.
    if (name.empty() || name.size() > 64 || name.front() == '.') {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// The parts are views into text, which must outlive them. Empty text gives no parts, but "a||b"
// gives three, the middle one empty.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) {
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        // After a trailing separator start equals the text's length, which substr still accepts,
        // so "a|" gives "a" and an empty part.
        start = end + 1;
    }
}

}  // namespace

PayJsonData::PayJsonData() { InitData(std::string(BuildSettings::kGiftConfig)); }

// Both forms occur on disk: UpdateJsonData writes plain JSON, while InitData and SaveData write
// enciphered text. Nothing is returned when the file cannot be read or neither form parses as an
// object.
std::optional<JsonValue::Object> PayJsonData::ReadCopy(std::string_view fileName) {
    const auto line = FileTool::ReadFile(fileName, true);
    if (!line) {
        return std::nullopt;
    }
    if (auto plain = JsonValue::ParseObject(*line)) {
        return plain;
    }
    const auto deciphered = DesCode::DecryptDES(*line, DesCode::PassWord());
    return deciphered ? JsonValue::ParseObject(*deciphered) : std::nullopt;
}

void PayJsonData::InitData(std::string fileName) {
    // SaveData writes to this name and the log messages quote it, so it is set before any early
    // return.
    sFilename = fileName;
    const std::string resource = std::string(kResourceFolder) + fileName;
    const auto resourceText = engine::Resources::LoadText(resource);
    auto resourceDocument = resourceText ? JsonValue::ParseObject(*resourceText) : std::nullopt;
    if (!resourceDocument) {
        engine::Log::Info("PayJsonData: the gift configuration {} is {} in the assets folder; ship "
                          "assets/{}.json or build with another RACER_GIFT_CONFIG. No gift offer is active.",
                          resource, resourceText ? "not a JSON object" : "missing", resource);
    }
    // Without a usable shipped document the defaults become an empty object, and lookups carry on
    // with their own fallbacks.
    miniOriginalFileJsonData = resourceDocument.value_or(JsonValue::Object{});

    // On the first run the shipped text is enciphered into a writable copy. The working copy comes
    // from the defaults already in memory, so it does not depend on that write succeeding.
    if (!FileTool::IsFileExists(fileName)) {
        if (resourceText) {
            if (const auto cipher = DesCode::EncryptDES(*resourceText, DesCode::PassWord())) {
                FileTool::createORwriteFile(fileName, *cipher);
            }
        }
        miniJsonData = miniOriginalFileJsonData;
        return;
    }
    // An existing copy wins over the shipped document, which is how saved changes and updates last
    // past a restart.
    if (auto copy = ReadCopy(fileName)) {
        miniJsonData = std::move(*copy);
        return;
    }
    engine::Log::Info("PayJsonData: the writable copy {} is neither JSON nor enciphered JSON; the shipped "
                      "configuration is used.",
                      FileTool::FullPath(fileName).string());
    miniJsonData = miniOriginalFileJsonData;
}

// False means that enciphering or writing failed; the working copy in memory stays as it was
// either way.
bool PayJsonData::SaveData() {
    std::string plain;
    JsonValue::DumpTo(miniJsonData, plain);
    const auto cipher = DesCode::EncryptDES(plain, DesCode::PassWord());
    return cipher && FileTool::createORwriteFile(sFilename, *cipher);
}

// Rereads both documents, so values set since the last SaveData are lost when a readable copy
// exists.
void PayJsonData::RefreshJsonData() { InitData(std::string(BuildSettings::kGiftConfig)); }

// More than a check: on success the parsed document is moved into updateJsonData, where
// UpdateJsonData expects it. On failure the earlier content stays.
bool PayJsonData::IsValidJsonData(std::string_view jsonData) {
    if (jsonData.empty()) {
        return false;
    }
    auto document = JsonValue::ParseObject(jsonData);
    if (!document || document->empty()) {
        return false;
    }
    for (const auto& [key, value] : *document) {
        // Nulls are looked for at the top level and one level down, so {"A":{"B":null}} is
        // refused. An empty object passes.
        if (value.IsObject() && !value.AsObject().empty()) {
            for (const auto& [entryKey, entry] : value.AsObject()) {
                if (entry.IsNull()) {
                    engine::Log::Info("{}:{}格式错误", key, entryKey);
                    return false;
                }
            }
        } else if (value.IsNull()) {
            engine::Log::Info("{}格式错误", key);
            return false;
        }
    }
    updateJsonData = std::move(*document);
    return true;
}

// Merges an update into the configuration named by its "Version" and writes that file. False means
// the update was refused or the write failed.
bool PayJsonData::UpdateJsonData(std::string_view jsonData) {
    if (!IsValidJsonData(jsonData)) {
        return false;
    }
    const auto version = updateJsonData.find("Version");
    // Going through text lets a numeric Version such as 12 name the file "12". A missing Version
    // gives an empty name, which the check below refuses.
    const std::string name = version == updateJsonData.end() ? std::string() : version->second.ToText();
    engine::Log::Info("PayJsonData: update for version \"{}\"", name);
    if (!IsPlainFileName(name)) {
        engine::Log::Info("PayJsonData: the update's \"Version\" \"{}\" is not the name of a gift configuration "
                          "(letters, digits, _ - . only); the update is ignored.",
                          name);
        return false;
    }
    // The writable file is tried first so that successive updates add up; the shipped document
    // serves when there is no readable file.
    std::optional<JsonValue::Object> stored;
    if (FileTool::IsFileExists(name)) {
        stored = ReadCopy(name);
    }
    if (!stored) {
        const auto resourceText = engine::Resources::LoadText(std::string(kResourceFolder) + name);
        stored = resourceText ? JsonValue::ParseObject(*resourceText) : std::nullopt;
    }
    if (!stored) {
        engine::Log::Info("PayJsonData: there is no gift configuration \"{}\" to update; the update is ignored.", name);
        return false;
    }
    versionJsonData = std::move(*stored);

    // Only keys the stored document already has can change. Stored {"A":{"x":1,"y":2}} with update
    // {"A":{"x":5,"z":9}} becomes {"A":{"x":5,"y":2}}.
    for (const auto& [key, incoming] : updateJsonData) {
        const auto target = versionJsonData.find(key);
        if (target == versionJsonData.end()) {
            continue;
        }
        if (incoming.IsObject() && !incoming.AsObject().empty()) {
            // A section is not merged into a stored plain value; that key keeps what it has.
            if (!target->second.IsObject()) {
                continue;
            }
            JsonValue::Object& section = target->second.AsObject();
            for (const auto& [entryKey, entry] : incoming.AsObject()) {
                const auto slot = section.find(entryKey);
                // Comparing as text treats 1 and "1" as equal, so the stored entry keeps its kind
                // when only the kind differs.
                if (slot != section.end() && slot->second.ToText() != entry.ToText()) {
                    slot->second = entry;
                }
            }
        } else if (target->second.ToText() != incoming.ToText()) {
            // Values other than a filled object replace the stored one whole.
            target->second = incoming;
        }
    }
    std::string plain;
    JsonValue::DumpTo(versionJsonData, plain);
    return FileTool::createORwriteFile(name, plain);
}

// A key found only in the defaults is copied into the working copy, so a later SaveData writes it
// too. The reference points into the map and lasts until the document is replaced or that key is
// changed.
const JsonValue& PayJsonData::GetProperty(std::string_view key) {
    if (const auto found = miniJsonData.find(key); found != miniJsonData.end()) {
        return found->second;
    }
    if (const auto fallback = miniOriginalFileJsonData.find(key); fallback != miniOriginalFileJsonData.end()) {
        return miniJsonData.insert_or_assign(std::string(key), fallback->second).first->second;
    }
    engine::Log::Info("PayJsonData: key \"{}\" is in neither the gift configuration nor its default; add it to "
                      "assets/{}{}.json.",
                      key, kResourceFolder, sFilename);
    return kNothing;
}

// Unlike the one-key form, this one always ends with an entry in the working copy. An entry found
// in neither document is created as empty text in both, so the next lookup finds it at once and
// logs nothing.
const JsonValue& PayJsonData::GetProperty(std::string_view key, std::string_view secondKey) {
    auto section = miniJsonData.find(key);
    if (section != miniJsonData.end() && section->second.IsObject()) {
        const JsonValue::Object& entries = section->second.AsObject();
        if (const auto found = entries.find(secondKey); found != entries.end()) {
            return found->second;
        }
    }
    engine::Log::Info("===> keyName:{}|secondKeyName:{}", key, secondKey);
    auto fallbackSection = miniOriginalFileJsonData.find(key);
    // The defaults need an object under this key before the entry can be looked up, so a missing
    // or plain value gives way to an empty object.
    if (fallbackSection == miniOriginalFileJsonData.end() || !fallbackSection->second.IsObject()) {
        fallbackSection =
            miniOriginalFileJsonData.insert_or_assign(std::string(key), JsonValue(JsonValue::Object{})).first;
    }
    JsonValue::Object& fallbackEntries = fallbackSection->second.AsObject();
    auto fallback = fallbackEntries.find(secondKey);
    if (fallback == fallbackEntries.end()) {
        fallback = fallbackEntries.insert_or_assign(std::string(secondKey), JsonValue(std::string())).first;
    }
    // The section iterator is still valid here because only the defaults were changed since it was
    // found. A plain value under the key is replaced by an object.
    if (section == miniJsonData.end() || !section->second.IsObject()) {
        section = miniJsonData.insert_or_assign(std::string(key), JsonValue(JsonValue::Object{})).first;
    }
    return section->second.AsObject().insert_or_assign(std::string(secondKey), fallback->second).first->second;
}

// Changes memory only; SaveData makes it last.
void PayJsonData::SetProperty(std::string_view key, JsonValue value) {
    miniJsonData.insert_or_assign(std::string(key), std::move(value));
}

// A plain value stored under key is dropped in favour of an object holding just this entry.
void PayJsonData::SetProperty(std::string_view key, std::string_view secondKey, JsonValue value) {
    auto section = miniJsonData.find(key);
    if (section == miniJsonData.end() || !section->second.IsObject()) {
        section = miniJsonData.insert_or_assign(std::string(key), JsonValue(JsonValue::Object{})).first;
    }
    section->second.AsObject().insert_or_assign(std::string(secondKey), std::move(value));
}

std::string PayJsonData::Text(std::string_view type, std::string_view entry) {
    return GetProperty(type, entry).ToText();
}

// Reading through text accepts a number stored as 5, as 5.0 or as "5", since each has the text 5.
int PayJsonData::IntViaText(std::string_view type, std::string_view entry) {
    const std::string text = Text(type, entry);
    if (const auto value = ConvertTool::ParseInt(text)) {
        return *value;
    }
    engine::Log::Info("PayJsonData: {}.{} holds \"{}\", not a whole number; fix assets/{}{}.json. Reading 0.", type,
                      entry, text, kResourceFolder, sFilename);
    return 0;
}

// Goes through text for the same reason as IntViaText, so true may be stored as a boolean or as a
// word.
bool PayJsonData::BoolViaText(std::string_view type, std::string_view entry) {
    const std::string text = Text(type, entry);
    if (const auto value = ConvertTool::ParseBool(text)) {
        return *value;
    }
    engine::Log::Info("PayJsonData: {}.{} holds \"{}\", not true or false; fix assets/{}{}.json. Reading false.",
                      type, entry, text, kResourceFolder, sFilename);
    return false;
}

// "1*500|2*3" gives {1, 500} and {2, 3}. Bad pieces are skipped, so the result can be shorter than
// the cell's list.
std::vector<PayJsonData::RewardCount> PayJsonData::RewardCounts(std::string_view type, std::string_view entry) {
    const std::string text = Text(type, entry);
    std::vector<RewardCount> result;
    for (const std::string_view piece : Split(text, '|')) {
        const size_t star = piece.find('*');
        // Without a star, substr takes the whole piece as the id and the count stays empty, so a
        // bare "1" is reported and skipped.
        const auto id = ConvertTool::ParseInt(piece.substr(0, star));
        const auto count =
            star == std::string_view::npos ? std::nullopt : ConvertTool::ParseInt(piece.substr(star + 1));
        if (!id || !count) {
            engine::Log::Info("PayJsonData: {}.{} entry \"{}\" is not <reward id>*<count>; write it like 1*500 in "
                              "assets/{}{}.json. The entry is skipped.",
                              type, entry, piece, kResourceFolder, sFilename);
            continue;
        }
        result.push_back({*id, *count});
    }
    return result;
}

bool PayJsonData::GetIsActivedState(std::string_view type) { return BoolViaText(type, "Active"); }
std::string PayJsonData::GetGiftTitle(std::string_view type) { return Text(type, "Title"); }
std::string PayJsonData::GetContent(std::string_view type) { return Text(type, "Content"); }

// This and the three getters after it walk the same RewardCounts result, so position i means the
// same reward in all four lists, even when a piece was skipped.
std::vector<ItemType> PayJsonData::GetGiftItemsTypeArr(std::string_view type) {
    std::vector<ItemType> types;
    for (const RewardCount& entry : RewardCounts(type, "Content")) {
        types.push_back(RewardData::Instance().GetItemType(entry.rewardId));
    }
    return types;
}

std::vector<std::string> PayJsonData::GetGiftItemsIconArr(std::string_view type) {
    std::vector<std::string> icons;
    for (const RewardCount& entry : RewardCounts(type, "Content")) {
        icons.push_back(RewardData::Instance().GetIconName(entry.rewardId));
    }
    return icons;
}

std::vector<std::string> PayJsonData::GetGiftItemsNameArr(std::string_view type) {
    std::vector<std::string> names;
    for (const RewardCount& entry : RewardCounts(type, "Content")) {
        names.push_back(RewardData::Instance().GetName(entry.rewardId));
    }
    return names;
}

std::vector<int> PayJsonData::GetGiftItemsCountsArr(std::string_view type) {
    std::vector<int> counts;
    for (const RewardCount& entry : RewardCounts(type, "Content")) {
        counts.push_back(entry.count);
    }
    return counts;
}

// No value means the gift is inactive; an empty list means it is active but names no level.
std::optional<std::vector<int>> PayJsonData::GetLevelsArrayToShow(std::string_view type) {
    if (!GetIsActivedState(type)) {
        return std::nullopt;
    }
    const std::string text = Text(type, "LevelToShow");
    std::vector<int> levels;
    for (const std::string_view piece : Split(text, '|')) {
        // Only the part before the star counts: "5*2" gives 5. With no star the whole piece is
        // taken, so "7" gives 7.
        const std::string_view level = piece.substr(0, piece.find('*'));
        if (const auto value = ConvertTool::ParseInt(level)) {
            levels.push_back(*value);
        } else {
            engine::Log::Info("PayJsonData: {}.LevelToShow entry \"{}\" does not begin with a level number; fix "
                              "assets/{}{}.json. The entry is skipped.",
                              type, piece, kResourceFolder, sFilename);
        }
    }
    return levels;
}

int PayJsonData::GetParameterA(std::string_view type) { return IntViaText(type, "ParameterA"); }
int PayJsonData::GetGiftID(std::string_view type) { return IntViaText(type, "GiftID"); }
bool PayJsonData::GetLevelLimitActiveState(std::string_view type) { return BoolViaText(type, "LevelLimitActive"); }
int PayJsonData::GetMinLevelToShow(std::string_view type) { return IntViaText(type, "MinLevelToShow"); }
int PayJsonData::GetMaxRoleLevelToShow(std::string_view type) { return IntViaText(type, "MaxRoleLevelToShow"); }
bool PayJsonData::GetDateLimitActiveState(std::string_view type) { return BoolViaText(type, "DateLimitActive"); }

// The braces tell the converter the document, gift and entry being read. When no list comes back
// the caller gets an empty one.
std::vector<int> PayJsonData::GetSignInDaysToShow(std::string_view type) {
    const std::string text = Text(type, "SignInDaysToShow");
    return ConvertTool::StringToAnyTypeArray<int>(text, '|', {sFilename, type, "SignInDaysToShow"})
        .value_or(std::vector<int>{});
}

bool PayJsonData::GetUsePropsState(std::string_view type) { return BoolViaText(type, "UseProps"); }

// Only the first readable pair of the cost counts. With none, the result is the item type whose
// value is 0.
ItemType PayJsonData::GetPropsCostType(std::string_view type) {
    const auto cost = RewardCounts(type, "PropsCost");
    return cost.empty() ? static_cast<ItemType>(0) : RewardData::Instance().GetItemType(cost.front().rewardId);
}

// Uses the same first pair as GetPropsCostType and GetPropsCostIcon, so type, count and icon
// describe one cost.
int PayJsonData::GetPropsCostCount(std::string_view type) {
    const auto cost = RewardCounts(type, "PropsCost");
    return cost.empty() ? 0 : cost.front().count;
}

std::string PayJsonData::GetPropsCostIcon(std::string_view type) {
    const auto cost = RewardCounts(type, "PropsCost");
    return cost.empty() ? std::string() : RewardData::Instance().GetIconName(cost.front().rewardId);
}

// Read at the top level rather than inside a gift's section, and not through text: a stored "3" is
// reported and gives 0. A missing key arrives as null and also gives 0.
int PayJsonData::GetFreeRebornTimes() {
    const JsonValue& value = GetProperty("FreeRebornTimes");
    if (value.IsInt()) {
        return value.AsInt();
    }
    engine::Log::Info("PayJsonData: \"FreeRebornTimes\" holds {}, not an integer; fix assets/{}{}.json. Reading 0.",
                      JsonValue::KindName(value.GetKind()), kResourceFolder, sFilename);
    return 0;
}

// The overloads from here on look a gift up by its enumerator's name, so that name must match the
// section key in the JSON document exactly.
bool PayJsonData::GetIsActivedState(PayType type) { return GetIsActivedState(EnumTable::Name(type)); }
std::string PayJsonData::GetGiftTitle(PayType type) { return GetGiftTitle(EnumTable::Name(type)); }
std::string PayJsonData::GetContent(PayType type) { return GetContent(EnumTable::Name(type)); }
std::vector<ItemType> PayJsonData::GetGiftItemsTypeArr(PayType type) { return GetGiftItemsTypeArr(EnumTable::Name(type)); }
std::vector<std::string> PayJsonData::GetGiftItemsIconArr(PayType type) {
    return GetGiftItemsIconArr(EnumTable::Name(type));
}
std::vector<std::string> PayJsonData::GetGiftItemsNameArr(PayType type) {
    return GetGiftItemsNameArr(EnumTable::Name(type));
}
std::vector<int> PayJsonData::GetGiftItemsCountsArr(PayType type) { return GetGiftItemsCountsArr(EnumTable::Name(type)); }
// Passes the missing value on unchanged, so callers must test the result before using the list.
std::optional<std::vector<int>> PayJsonData::GetLevelsArrayToShow(PayType type) {
    return GetLevelsArrayToShow(EnumTable::Name(type));
}
int PayJsonData::GetParameterA(PayType type) { return GetParameterA(EnumTable::Name(type)); }
int PayJsonData::GetGiftID(PayType type) { return GetGiftID(EnumTable::Name(type)); }
bool PayJsonData::GetLevelLimitActiveState(PayType type) { return GetLevelLimitActiveState(EnumTable::Name(type)); }
int PayJsonData::GetMinLevelToShow(PayType type) { return GetMinLevelToShow(EnumTable::Name(type)); }
int PayJsonData::GetMaxRoleLevelToShow(PayType type) { return GetMaxRoleLevelToShow(EnumTable::Name(type)); }
bool PayJsonData::GetDateLimitActiveState(PayType type) { return GetDateLimitActiveState(EnumTable::Name(type)); }
std::vector<int> PayJsonData::GetSignInDaysToShow(PayType type) { return GetSignInDaysToShow(EnumTable::Name(type)); }
bool PayJsonData::GetUsePropsState(PayType type) { return GetUsePropsState(EnumTable::Name(type)); }
// Passing the name instead of the enumerator selects the text overload, which does the work;
// passing type itself would recurse.
ItemType PayJsonData::GetPropsCostType(PayType type) { return GetPropsCostType(EnumTable::Name(type)); }
int PayJsonData::GetPropsCostCount(PayType type) { return GetPropsCostCount(EnumTable::Name(type)); }
std::string PayJsonData::GetPropsCostIcon(PayType type) { return GetPropsCostIcon(EnumTable::Name(type)); }
