/*
 * Keeps the player's progress as one JSON document in memory, with the shipped default document
 * beside it as the source for missing or unusable values. InitData must run first, and the
 * constructor does that: it tries the save file, then the backup, then the default document. Reads
 * pass from the typed readers through ReadChecked to GetProperty, and a value taken from the
 * default document is copied into the current one on the way. Item counts sit on top of these
 * readers, and setting one also notifies the listeners of that item. Setters change memory only,
 * so progress reaches the disk when SaveData enciphers the document and writes it.
 */
#include "data/PlayerData.h"

#include "data/ConvertTool.h"
#include "data/DesCode.h"
#include "data/FileTool.h"
#include "data/IAchievementHooks.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// GetProperty returns references, so it needs an object that outlives the call for keys found in
// neither document. ReadChecked then sees it as a value that fails the check.
const JsonValue kNothing;

// An empty second key means a top-level value throughout the readers and Store, so the label shows
// one or two quoted names accordingly.
std::string KeyLabel(std::string_view key, std::string_view second) {
    return second.empty() ? fmt::format("\"{}\"", key) : fmt::format("\"{}\".\"{}\"", key, second);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

int TruncateToInt(float value) {
    if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483648.0f) {
        return 0;
    }
    return static_cast<int>(value);
}

// Accepts a whole number only when it fills the entire trimmed text. For "12x" parsing stops at
// the x, before the end, so the result is empty; a number too large for 64 bits is refused through
// the error code.
std::optional<int64_t> ParseLong(std::string_view text) {
    text = ConvertTool::Trim(text);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// These predicates decide what ReadChecked lets through, and each must stay in step with the
// reader that uses it: whatever is accepted here, the reader has to be able to convert. Widening
// one without the other would turn an accepted value into the reader's 0 or false.
bool AcceptsInt(const JsonValue& value) { return value.IsInt(); }
bool AcceptsBool(const JsonValue& value) { return value.IsBool(); }
bool AcceptsScalar(const JsonValue& value) { return value.IsScalar(); }
// Float text counts too, so "12.7" passes and ReadIntViaText later cuts it to 12.
bool AcceptsIntText(const JsonValue& value) {
    return value.IsNumber() || (value.IsText() && (ConvertTool::ParseInt(value.AsText()) ||
                                                   ConvertTool::ParseFloat(value.AsText())));
}
bool AcceptsFloatText(const JsonValue& value) {
    return value.IsNumber() || (value.IsText() && ConvertTool::ParseFloat(value.AsText()));
}
bool AcceptsBoolText(const JsonValue& value) {
    return value.IsBool() || (value.IsText() && ConvertTool::ParseBool(value.AsText()));
}
// A float is refused here, unlike in the int and float checks, so such a value is replaced by the
// default instead of being cut to a whole number.
bool AcceptsLongText(const JsonValue& value) {
    return value.IsInt() || (value.IsText() && ParseLong(value.AsText()));
}

}  // namespace

// Creating the object already reads and may write files, so the assets and the data folder must be
// reachable before its first use.
PlayerData::PlayerData() { InitData(std::string(kFileName)); }

void PlayerData::ClearPlayerDataChangeEvent() {
    CoinChangeEvent.clear();
    JewelChangeEvent.clear();
    StrengthChangeEvent.clear();
    UpdateModelChangeEvent.clear();
    FlyBombChangeEvent.clear();
    ShieldChangeEvent.clear();
    SpeedUpChangeEvent.clear();
}

// Turns one enciphered line into a document, checking from the cheapest test to the most specific.
// On failure, why receives a phrase that completes the log sentence in InitData, "the save file
// <path> ...", so new reasons must be worded to fit. The default document must be loaded before,
// as the last check compares against it.
std::optional<JsonValue::Object> PlayerData::DecodeSaveLine(const std::optional<std::string>& line,
                                                            std::string& why) const {
    if (!line) {
        why = "cannot be read";
        return std::nullopt;
    }
    if (line->empty()) {
        why = "is empty";
        return std::nullopt;
    }
    if (Lower(*line) == "null") {
        why = "holds null";
        return std::nullopt;
    }
    const auto plain = DesCode::DecryptDES(*line, DesCode::PassWord());
    if (!plain) {
        why = "does not decipher with this device's key (it is damaged, or was written on another device or "
              "before the game's settings were cleared)";
        return std::nullopt;
    }
    auto document = JsonValue::ParseObject(*plain);
    if (!document) {
        why = "deciphers but does not hold a JSON object";
        return std::nullopt;
    }
    // An object without a single key in common with the default document is taken as foreign, and
    // so is an empty object. When the default document itself is empty there is nothing to compare
    // with, and any object is accepted.
    const bool sharesAKey = std::any_of(miniOriginalFileJsonData.begin(), miniOriginalFileJsonData.end(),
                                        [&](const auto& entry) { return document->contains(entry.first); });
    if (!sharesAKey && !miniOriginalFileJsonData.empty()) {
        why = "holds none of the save document's keys";
        return std::nullopt;
    }
    return document;
}

// The current document, its source and line change only on success, so a failed try leaves them as
// they were and InitData can go on to the next file. The raw enciphered line is handed back so the
// caller can keep or rewrite it without enciphering again.
bool PlayerData::LoadFrom(std::string_view fileName, LoadSource source, std::string& line, std::string& why) {
    const auto text = FileTool::ReadFile(fileName, true);
    auto document = DecodeSaveLine(text, why);
    if (!document) {
        return false;
    }
    line = *text;
    miniJsonData = std::move(*document);
    loadSource_ = source;
    RepairSections();
    return true;
}

// Starts from the default values and writes them out at once. savedLine_ is set only when the
// write succeeded, because it stands for what the save file holds.
void PlayerData::UseDefaultDocument(const std::string& defaultText) {
    miniJsonData = miniOriginalFileJsonData;
    loadSource_ = LoadSource::Default;
    const auto cipher = DesCode::EncryptDES(defaultText, DesCode::PassWord());
    if (cipher && FileTool::createORwriteFile(DataFileName, *cipher)) {
        savedLine_ = *cipher;
    }
}

// Code that reads two-level keys expects a section to be an object. Where the default document has
// an object and the loaded one has, for example, a number, the whole default section replaces it.
// Sections that are absent are left alone, since GetProperty fills those in entry by entry.
void PlayerData::RepairSections() {
    for (const auto& [key, fallback] : miniOriginalFileJsonData) {
        const auto found = miniJsonData.find(key);
        if (fallback.IsObject() && found != miniJsonData.end() && !found->second.IsObject()) {
            engine::Log::Info("PlayerData: section \"{}\" holds {}, not an object; the default document's section "
                              "is used instead.",
                              key, JsonValue::KindName(found->second.GetKind()));
            found->second = fallback;
        }
    }
}

// The order matters: the default document is parsed first because both decoding and repairing a
// save depend on it. After that the first usable source wins, and a missing or broken default
// document does not stop the loading.
void PlayerData::InitData(std::string fileName) {
    DataFileName = std::move(fileName);
    const std::string resource = "Data/" + DataFileName;
    const auto defaultText = engine::Resources::LoadText(resource);
    miniOriginalFileJsonData.clear();
    if (!defaultText) {
        engine::Log::Info("PlayerData: the default document {} is missing from the assets folder {}; reinstall the "
                          "game's assets. Starting with an empty document.",
                          resource, engine::Resources::Root().string());
    } else if (auto parsed = JsonValue::ParseObject(*defaultText)) {
        miniOriginalFileJsonData = std::move(*parsed);
    } else {
        engine::Log::Info("PlayerData: the default document {} is not a JSON object; fix the file in the assets "
                          "folder. Starting with an empty document.",
                          resource);
    }
    const std::string defaultDocument = defaultText ? *defaultText : std::string("{}");

    const std::string backupName = DataFileName + std::string(kBackupSuffix);
    const std::string damagedName = DataFileName + std::string(kDamagedSuffix);
    const std::string savePath = FileTool::FullPath(DataFileName).string();
    // Both checks are made before any file is moved or written, so the end of the method can still
    // tell a first start from lost progress.
    const bool saveExists = FileTool::IsFileExists(DataFileName);
    const bool backupExists = FileTool::IsFileExists(backupName);
    // Cleared so that a line from an earlier document cannot be written as this file's backup by
    // the next SaveData.
    savedLine_.clear();

    std::string why;
    std::string line;
    if (saveExists) {
        if (LoadFrom(DataFileName, LoadSource::SaveFile, line, why)) {
            savedLine_ = std::move(line);
            return;
        }
        // Kept aside rather than overwritten, so a save that only lost its key can still be rescued.
        FileTool::MoveFile(DataFileName, damagedName);
        engine::Log::Info("PlayerData: the save file {} {}; it was moved to {}.", savePath, why,
                          FileTool::FullPath(damagedName).string());
    }
    // Reached when the save file is unusable and also when it is absent while a backup remains.
    if (backupExists) {
        std::string backupWhy;
        if (LoadFrom(backupName, LoadSource::Backup, line, backupWhy)) {
            engine::Log::Info("PlayerData: loaded the backup {} instead of the save file {}.",
                              FileTool::FullPath(backupName).string(), savePath);
            // The backup's line is put back as the save file unchanged. If that write fails,
            // savedLine_ stays empty, and the next SaveData then leaves the backup as it is.
            if (FileTool::createORwriteFile(DataFileName, line)) {
                savedLine_ = std::move(line);
            }
            return;
        }
        engine::Log::Info("PlayerData: the backup {} {} too.", FileTool::FullPath(backupName).string(), backupWhy);
    }
    UseDefaultDocument(defaultDocument);
    if (saveExists || backupExists) {
        engine::Log::Info("PlayerData: loaded the default document {} instead; the saved progress could not be "
                          "recovered.",
                          resource);
    } else {
        // Overrides the Default source set by UseDefaultDocument, so a first start can be told
        // apart from a fallback after failed loading.
        loadSource_ = LoadSource::NewFile;
        engine::Log::Info("PlayerData: no save file yet; started from the default document and wrote it to {}.",
                          savePath);
    }
}

// Enciphers before touching any file, then writes the previous line as the backup and the new one
// as the save file. After saving A and then B, the save file holds B and the backup holds A. False
// means the new state is in memory only.
bool PlayerData::SaveData() {
    std::string plain;
    plain.reserve(4096);
    JsonValue::DumpTo(miniJsonData, plain);
    const auto cipher = DesCode::EncryptDES(plain, DesCode::PassWord());
    if (!cipher) {
        engine::Log::Info("PlayerData: the document could not be enciphered; the save file was not written.");
        return false;
    }
    // The backup is written from memory, not copied from the file, so it never shares the save
    // file's blocks or a damage they take.
    if (!savedLine_.empty()) {
        FileTool::createORwriteFile(DataFileName + std::string(kBackupSuffix), savedLine_);
    }
    if (!FileTool::createORwriteFile(DataFileName, *cipher)) {
        engine::Log::Info("PlayerData: saving failed; the previous save file is kept.");
        return false;
    }
    // Updated only after a successful write. Had it changed earlier, a failed save would make the
    // next backup a copy of something that never reached the save file.
    savedLine_ = *cipher;
    return true;
}

// Looks in the current document, then in the default one. A default hit is copied into the current
// document, so later reads find it there and the next SaveData stores it. The reference points
// into the document, so a later write to the same key changes what it shows.
const JsonValue& PlayerData::GetProperty(std::string_view keyName) {
    if (const auto found = miniJsonData.find(keyName); found != miniJsonData.end()) {
        return found->second;
    }
    if (const auto fallback = miniOriginalFileJsonData.find(keyName); fallback != miniOriginalFileJsonData.end()) {
        return miniJsonData.insert_or_assign(std::string(keyName), fallback->second).first->second;
    }
    engine::Log::Info("PlayerData: key \"{}\" is in neither the save document nor the default document; add it to "
                      "assets/Data/{}.json.",
                      keyName, DataFileName);
    return kNothing;
}

// Despite being a read, this can change the document: a missing section, or one that is not an
// object, is replaced by an empty object, which stays even when the second key is found nowhere.
// Entries are then filled in singly from the default section, so a save from before an entry
// existed gains it on first use.
const JsonValue& PlayerData::GetProperty(std::string_view keyName, std::string_view secondKeyName) {
    auto section = miniJsonData.find(keyName);
    if (section == miniJsonData.end() || !section->second.IsObject()) {
        section = miniJsonData.insert_or_assign(std::string(keyName), JsonValue(JsonValue::Object{})).first;
    }
    JsonValue::Object& entries = section->second.AsObject();
    if (const auto found = entries.find(secondKeyName); found != entries.end()) {
        return found->second;
    }
    const auto fallbackSection = miniOriginalFileJsonData.find(keyName);
    if (fallbackSection != miniOriginalFileJsonData.end() && fallbackSection->second.IsObject()) {
        const JsonValue::Object& fallbackEntries = fallbackSection->second.AsObject();
        if (const auto fallback = fallbackEntries.find(secondKeyName); fallback != fallbackEntries.end()) {
            return entries.insert_or_assign(std::string(secondKeyName), fallback->second).first->second;
        }
    }
    engine::Log::Info("PlayerData: key \"{}\".\"{}\" is in neither the save document nor the default document; add "
                      "it to assets/Data/{}.json.",
                      keyName, secondKeyName, DataFileName);
    return kNothing;
}

// Changes the document in memory without notifying listeners; a change to an item count that
// others must see goes through SetItemNum.
void PlayerData::SetProperty(std::string_view keyName, JsonValue value) {
    miniJsonData.insert_or_assign(std::string(keyName), std::move(value));
}

void PlayerData::SetProperty(std::string_view keyName, std::string_view secondKeyName, JsonValue value) {
    auto section = miniJsonData.find(keyName);
    // If the section holds something other than an object, that old value is dropped, because an
    // entry can only be stored in an object.
    if (section == miniJsonData.end() || !section->second.IsObject()) {
        section = miniJsonData.insert_or_assign(std::string(keyName), JsonValue(JsonValue::Object{})).first;
    }
    section->second.AsObject().insert_or_assign(std::string(secondKeyName), std::move(value));
}

// Fetches a value and makes sure its kind suits the reader. An unsuitable value is overwritten
// with the default, so the problem is logged once and not on each read. Null is returned when the
// default does not suit either, and the readers turn that into 0, false or an empty text. The
// pointer refers into the document, so use it before writing to that key again.
const JsonValue* PlayerData::ReadChecked(std::string_view key, std::string_view second,
                                         bool (*accepts)(const JsonValue&), std::string_view wanted) {
    const JsonValue& value = second.empty() ? GetProperty(key) : GetProperty(key, second);
    if (accepts(value)) {
        return &value;
    }
    const JsonValue* fallback = nullptr;
    if (const auto top = miniOriginalFileJsonData.find(key); top != miniOriginalFileJsonData.end()) {
        if (second.empty()) {
            fallback = &top->second;
        } else if (top->second.IsObject()) {
            const auto entry = top->second.AsObject().find(second);
            fallback = entry == top->second.AsObject().end() ? nullptr : &entry->second;
        }
    }
    if (fallback == nullptr || !accepts(*fallback)) {
        // A key missing from both documents has already been logged by GetProperty; this message
        // is for a value that exists but has the wrong kind.
        if (!value.IsNull() || fallback != nullptr) {
            engine::Log::Info("PlayerData: {} holds {} (\"{}\"), not {}, and the default document has no such value; "
                              "fix assets/Data/{}.json. Reading it as 0.",
                              KeyLabel(key, second), JsonValue::KindName(value.GetKind()), value.ToText(), wanted,
                              DataFileName);
        }
        return nullptr;
    }
    engine::Log::Info("PlayerData: {} holds {} (\"{}\"), not {}; the default value {} is used instead.",
                      KeyLabel(key, second), JsonValue::KindName(value.GetKind()), value.ToText(), wanted,
                      fallback->ToText());
    // Stored after the log call, because value refers to the entry that is about to be replaced
    // and its old text belongs in the message.
    Store(key, second, *fallback);
    return second.empty() ? &GetProperty(key) : &GetProperty(key, second);
}

// Strict reading: a number kept as text, such as "5", is not accepted and gives way to the default
// value. ReadIntViaText is the lenient counterpart.
int PlayerData::ReadExactInt(std::string_view key, std::string_view second) {
    const JsonValue* value = ReadChecked(key, second, AcceptsInt, "an integer");
    return value != nullptr ? value->AsInt() : 0;
}

bool PlayerData::ReadExactBool(std::string_view key, std::string_view second) {
    const JsonValue* value = ReadChecked(key, second, AcceptsBool, "a boolean");
    return value != nullptr && value->AsBool();
}

int PlayerData::ReadIntViaText(std::string_view key, std::string_view second) {
    const JsonValue* value = ReadChecked(key, second, AcceptsIntText, "a number");
    if (value == nullptr) {
        return 0;
    }
    if (value->IsInt()) {
        return value->AsInt();
    }
    if (value->IsFloat()) {
        return TruncateToInt(value->AsFloat());
    }
    // Integer text is tried before float text to keep large numbers exact: 16777217 read as a
    // float would come back as 16777216. Float parsing is left for texts such as "12.7", which
    // gives 12.
    if (const auto parsed = ConvertTool::ParseInt(value->AsText())) {
        return *parsed;
    }
    return TruncateToInt(ConvertTool::ParseFloat(value->AsText()).value_or(0.0f));
}

float PlayerData::ReadFloatViaText(std::string_view key, std::string_view second) {
    const JsonValue* value = ReadChecked(key, second, AcceptsFloatText, "a number");
    if (value == nullptr) {
        return 0.0f;
    }
    return value->IsNumber() ? value->AsNumber() : ConvertTool::ParseFloat(value->AsText()).value_or(0.0f);
}

bool PlayerData::ReadBoolViaText(std::string_view key, std::string_view second) {
    const JsonValue* value = ReadChecked(key, second, AcceptsBoolText, "a boolean");
    if (value == nullptr) {
        return false;
    }
    return value->IsBool() ? value->AsBool() : ConvertTool::ParseBool(value->AsText()).value_or(false);
}

// Text is accepted so that values beyond the int range can be kept, for example "5000000000".
int64_t PlayerData::ReadLongViaText(std::string_view key, std::string_view second) {
    const JsonValue* value = ReadChecked(key, second, AcceptsLongText, "a whole number");
    if (value == nullptr) {
        return 0;
    }
    return value->IsInt() ? value->AsInt() : ParseLong(value->AsText()).value_or(0);
}

std::string PlayerData::ReadText(std::string_view key, std::string_view second) {
    const JsonValue* value = ReadChecked(key, second, AcceptsScalar, "a text");
    return value != nullptr ? value->ToText() : std::string();
}

// Lists are kept as one text with "|" between the numbers, so "3|5|9" gives 3, 5 and 9. A text
// that cannot be converted gives an empty list, which callers must expect.
std::vector<int> PlayerData::ReadIntList(std::string_view key, std::string_view second) {
    const std::string text = ReadText(key, second);
    const std::string label = KeyLabel(key, second);
    return ConvertTool::StringToAnyTypeArray<int>(text, '|', {DataFileName, {}, label}).value_or(std::vector<int>{});
}

std::vector<float> PlayerData::ReadFloatList(std::string_view key, std::string_view second) {
    const std::string text = ReadText(key, second);
    const std::string label = KeyLabel(key, second);
    return ConvertTool::StringToAnyTypeArray<float>(text, '|', {DataFileName, {}, label})
        .value_or(std::vector<float>{});
}

// Chooses between the two SetProperty forms by the same rule as the readers: an empty second key
// means the top level.
void PlayerData::Store(std::string_view key, std::string_view second, JsonValue value) {
    if (second.empty()) {
        SetProperty(key, std::move(value));
    } else {
        SetProperty(key, second, std::move(value));
    }
}

// Uses the separator that ReadIntList splits on; the two must change together, or stored lists can
// no longer be read.
void PlayerData::StoreIntList(std::string_view key, std::string_view second, const std::vector<int>& list) {
    Store(key, second, JsonValue(ConvertTool::AnyTypeArrayToString<int>(list, "|").value_or(std::string())));
}

// Indexes start at 0: with "3|5|9", index 1 gives 5, while index 3 is logged and gives 0. That 0
// cannot be told apart from a stored 0.
int PlayerData::ReadIndexed(std::string_view key, std::string_view second, int index) {
    const std::vector<int> list = ReadIntList(key, second);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Info("Error Index !");
        return 0;
    }
    return list[static_cast<size_t>(index)];
}

// Changes only the list passed in; it must be written back with StoreIntList to reach the
// document. A false result means the list is untouched, and it is never extended to fit the index.
bool PlayerData::ReplaceIndexed(std::vector<int>& list, int index, int value) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Info("Error Index !");
        return false;
    }
    list[static_cast<size_t>(index)] = value;
    return true;
}

// Maps an item to the event its listeners subscribe to. The result points to a member and is not
// owned by the caller; null means the item has no event, which is not an error.
PlayerDataChangeHandler<int>* PlayerData::ItemEvent(ItemType type) {
    switch (type) {
        case ItemType::Coin: return &CoinChangeEvent;
        case ItemType::Jewel: return &JewelChangeEvent;
        case ItemType::Strength: return &StrengthChangeEvent;
        case ItemType::FlyBomb: return &FlyBombChangeEvent;
        case ItemType::ProtectShield: return &ShieldChangeEvent;
        case ItemType::SpeedUp: return &SpeedUpChangeEvent;
        case ItemType::Magnet: return &MagnetChangeEvent;
        case ItemType::ColorEgg: return &EggChangeEvent;
        default: return nullptr;
    }
}

// The enum's name is the key inside the "Item" section, so renaming an entry in the name table
// would orphan the counts already saved. A type without a name is logged and read as 0.
int PlayerData::GetItemNum(ItemType type) {
    const std::string_view name = EnumTable::Name(type);
    if (name.empty()) {
        engine::Log::Info("Error Type : {}", static_cast<int>(type));
        return 0;
    }
    return ReadExactInt("Item", name);
}

int PlayerData::GetItemNum(std::string_view typeName) {
    const auto type = EnumTable::Parse<ItemType>(typeName);
    if (!type) {
        engine::Log::Info("Error Type : {}", typeName);
        return 0;
    }
    return GetItemNum(*type);
}

// The single point through which the item methods change a count. The document is updated before
// the event fires, so a listener that calls GetItemNum already gets the new number. The event
// carries the new total, not the difference, and fires even if the count stays the same.
void PlayerData::SetItemNum(ItemType type, int num) {
    const std::string_view name = EnumTable::Name(type);
    if (name.empty()) {
        engine::Log::Info("Error Type : {}", static_cast<int>(type));
        return;
    }
    SetProperty("Item", name, JsonValue(num));
    if (PlayerDataChangeHandler<int>* event = ItemEvent(type)) {
        event->Invoke(num);
    }
}

void PlayerData::SetItemNum(std::string_view typeName, int num) {
    const auto type = EnumTable::Parse<ItemType>(typeName);
    if (!type) {
        engine::Log::Info("Error Type : {}", typeName);
        return;
    }
    SetItemNum(*type, num);
}

// Counts stop at the ends of a 32-bit integer instead of wrapping round.
static int SaturatedSum(int count, int64_t change) {
    // The sum is formed in 64 bits, where it cannot overflow for int-sized changes, and then
    // clamped: 2147483647 plus 1 is 2147483648, stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(count) + change;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The type is checked here as well, so an unknown one is logged once and never reaches the
// achievement hooks.
void PlayerData::AddItemNum(ItemType type, int num) {
    if (EnumTable::Name(type).empty()) {
        engine::Log::Info("Error Type : {}", static_cast<int>(type));
        return;
    }
    SetItemNum(type, SaturatedSum(GetItemNum(type), num));
    IAchievementHooks* hooks = IAchievementHooks::Installed();
    if (hooks == nullptr) {
        return;
    }
    if (type == ItemType::Coin) {
        // Achievements receive the requested amount, even if the stored count was clamped. The
        // call comes after SetItemNum, so a hook that reads the count sees the new total.
        hooks->Check(AchievementType::CollectCoin_Total, num);
    } else if (type == ItemType::Jewel) {
        hooks->Check(AchievementType::CollectJewel_Total, num);
    }
}

void PlayerData::AddItemNum(std::string_view typeName, int num) {
    const auto type = EnumTable::Parse<ItemType>(typeName);
    if (!type) {
        engine::Log::Info("Error Type : {}", typeName);
        return;
    }
    AddItemNum(*type, num);
}

// Achievements are not informed, so spending does not lower the collected totals. The result may
// go below zero: reducing 3 by 10 stores -7, so callers check the balance first when that matters.
void PlayerData::ReduceItemNum(ItemType type, int num) {
    if (EnumTable::Name(type).empty()) {
        engine::Log::Info("Error Type : {}", static_cast<int>(type));
        return;
    }
    // Widened before the sign is changed, because the negative of the smallest int does not fit
    // into an int.
    SetItemNum(type, SaturatedSum(GetItemNum(type), -static_cast<int64_t>(num)));
}

void PlayerData::ReduceItemNum(std::string_view typeName, int num) {
    const auto type = EnumTable::Parse<ItemType>(typeName);
    if (!type) {
        engine::Log::Info("Error Type : {}", typeName);
        return;
    }
    ReduceItemNum(*type, num);
}
