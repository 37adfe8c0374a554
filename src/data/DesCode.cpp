/*
 * Enciphers and deciphers text with DES, and stores protected values in the settings on top of
 * that. A setter turns its value into text and writes it under the enciphered name; a getter
 * enciphers the name the same way to find the entry, then deciphers and parses it. The cached
 * offset ties the view conversions to the stored numbers: a view only converts back under the
 * offset it was made with.
 */
#include "data/DesCode.h"

#include "data/BuildSettings.h"
#include "data/ConvertTool.h"
#include "data/JsonValue.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <array>
#include <charconv>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr std::string_view kKeySetting = "KeyString";
constexpr std::string_view kDeviceIdSetting = "DeviceUniqueIdentifier";
constexpr std::string_view kOffsetName = "OFFSET";

std::string g_platformIdentifier;
std::optional<int> g_offset;

// The UTF-8 bytes of the first 8 characters, when they are exactly the 8 bytes of a DES key.
std::optional<std::array<uint8_t, DES_KEY_SIZE>> KeyBytes(std::string_view password) {
    size_t end = 0;
    int characters = 0;
    // Each pass takes one character: a first byte and the continuation bytes (10xxxxxx) after it.
    // Eight ASCII characters end at byte 8 and pass; with one two-byte letter among them end is 9
    // and the password is refused. Characters past the eighth are ignored.
    while (end < password.size() && characters < 8) {
        ++end;
        while (end < password.size() && (static_cast<unsigned char>(password[end]) & 0xC0u) == 0x80u) {
            ++end;
        }
        ++characters;
    }
    if (characters < 8 || end != DES_KEY_SIZE) {
        return std::nullopt;
    }
    std::array<uint8_t, DES_KEY_SIZE> key{};
    std::memcpy(key.data(), password.data(), DES_KEY_SIZE);
    return key;
}

// Returns a fresh copy per call because nettle's CBC functions overwrite the vector they are
// given.
std::array<uint8_t, DES_BLOCK_SIZE> Vector() {
    std::array<uint8_t, DES_BLOCK_SIZE> vector{};
    std::memcpy(vector.data(), BuildSettings::kCipherVector.data(), DES_BLOCK_SIZE);
    return vector;
}

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Standard Base64 with "=" padding and nothing else, the only form the game writes.
bool IsStrictBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        return false;
    }
    size_t padding = 0;
    // The size is at least 4 here, so both looks at the tail stay in range. A third "=" is left
    // for the loop below, which rejects it.
    while (padding < 2 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Character(text[i])) {
            return false;
        }
    }
    return true;
}

// The fixed key and vector make the result repeatable: the same name yields the same text, which
// lookups by enciphered name depend on.
std::optional<std::string> Encipher(std::string_view text) {
    return DesCode::EncryptDES(text, BuildSettings::kValueKey);
}

std::optional<std::string> Decipher(std::string_view text) {
    return DesCode::DecryptDES(text, BuildSettings::kValueKey);
}

}  // namespace

std::string DesCode::DeviceUniqueIdentifier() {
    if (!g_platformIdentifier.empty()) {
        return g_platformIdentifier;
    }
    std::string identifier = engine::Settings::GetString(kDeviceIdSetting);
    if (identifier.empty()) {
        // A desktop has no identifier the game may read, so it makes one and keeps it.
        static constexpr char kHex[] = "0123456789abcdef";
        std::random_device device;
        for (int i = 0; i < 32; ++i) {
            identifier += kHex[device() % 16];
        }
        engine::Settings::SetString(kDeviceIdSetting, identifier);
    }
    return identifier;
}

// Has no effect on a key already saved by PassWord, which is why it has to come first.
void DesCode::SetDeviceUniqueIdentifier(std::string identifier) { g_platformIdentifier = std::move(identifier); }

std::string DesCode::PassWord() {
    std::string key = engine::Settings::GetString(kKeySetting);
    if (key.empty()) {
        engine::Log::Info("key in null.");
        std::string identifier = DeviceUniqueIdentifier();
        // A short platform identifier is repeated to fill the 8 characters of a key.
        while (!identifier.empty() && identifier.size() < 8) {
            // Doubling can overshoot: "abc" grows to 6, then 12 characters, and the cut below
            // leaves "abcabcab".
            identifier += identifier;
        }
        key = identifier.substr(0, 8);
        engine::Settings::SetString(kKeySetting, key);
    }
    return key;
}

std::optional<std::string> DesCode::EncryptDES(std::string_view encryptString, std::string_view password) {
    const auto key = KeyBytes(password);
    if (!key || !JsonValue::IsValidUtf8(encryptString)) {
        return std::nullopt;
    }
    // Padding runs from 1 to 8 bytes, each holding the count: 5 bytes of text get three bytes of
    // 3, and 8 bytes get a whole extra block of 8s. DecryptDES can therefore rely on the last byte
    // being a count.
    const size_t padding = DES_BLOCK_SIZE - encryptString.size() % DES_BLOCK_SIZE;
    std::vector<uint8_t> data(encryptString.size() + padding, static_cast<uint8_t>(padding));
    std::memcpy(data.data(), encryptString.data(), encryptString.size());

    des_ctx context;
    // A weak key still enciphers (as every other DES implementation does), so the result is unused.
    static_cast<void>(des_set_key(&context, key->data()));
    auto vector = Vector();
    cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(&des_encrypt), DES_BLOCK_SIZE, vector.data(),
                data.size(), data.data(), data.data());

    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(text.data(), data.size(), data.data());
    return text;
}

std::optional<std::string> DesCode::DecryptDES(std::string_view decryptString, std::string_view password) {
    const auto key = KeyBytes(password);
    if (!key || !IsStrictBase64(decryptString)) {
        return std::nullopt;
    }
    std::vector<uint8_t> data(BASE64_DECODE_LENGTH(decryptString.size()));
    base64_decode_ctx base64;
    base64_decode_init(&base64);
    size_t length = data.size();
    if (base64_decode_update(&base64, &length, data.data(), decryptString.size(), decryptString.data()) != 1 ||
        base64_decode_final(&base64) != 1) {
        return std::nullopt;
    }
    // CBC works on whole blocks only, and ruling out an empty result is what lets data.back() be
    // read below.
    if (length == 0 || length % DES_BLOCK_SIZE != 0) {
        return std::nullopt;
    }
    data.resize(length);

    des_ctx context;
    static_cast<void>(des_set_key(&context, key->data()));
    auto vector = Vector();
    cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(&des_decrypt), DES_BLOCK_SIZE, vector.data(),
                data.size(), data.data(), data.data());

    // The last byte tells how many bytes to drop, and all of those must hold the same number. A
    // wrong key usually shows here, since it turns the last block into noise.
    const uint8_t padding = data.back();
    if (padding == 0 || padding > DES_BLOCK_SIZE) {
        return std::nullopt;
    }
    for (size_t i = data.size() - padding; i < data.size(); ++i) {
        if (data[i] != padding) {
            return std::nullopt;
        }
    }
    std::string text(reinterpret_cast<const char*>(data.data()), data.size() - padding);
    // Noise can end in plausible padding by chance, such as a single 1, so the text is checked
    // too.
    if (!JsonValue::IsValidUtf8(text)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> DesCode::SettingsKey(std::string_view key) {
    if (key.empty()) {
        engine::Log::Info("null key");
        return std::nullopt;
    }
    return Encipher(key);
}

void DesCode::SetString(std::string_view key, std::string_view str) {
    if (key.empty()) {
        engine::Log::Info("null key or null str");
        return;
    }
    // Both parts are enciphered before anything is written, so a failure leaves the stored entry
    // as it was. An empty str is accepted and becomes one block of padding.
    const auto name = Encipher(key);
    const auto value = Encipher(str);
    if (!name || !value) {
        engine::Log::Info("null key or null str");
        return;
    }
    engine::Settings::SetString(*name, *value);
}

void DesCode::SetInt(std::string_view key, int value) {
    if (key.empty()) {
        engine::Log::Info("null key");
        return;
    }
    SetString(key, std::to_string(value));
}

void DesCode::SetLong(std::string_view key, int64_t value) {
    if (key.empty()) {
        engine::Log::Info("null key");
        return;
    }
    SetString(key, std::to_string(value));
}

std::optional<std::string> DesCode::GetString(std::string_view key) {
    const auto name = SettingsKey(key);
    if (!name) {
        return std::string();
    }
    if (!engine::Settings::HasKey(*name)) {
        return std::string();
    }
    auto value = Decipher(engine::Settings::GetString(*name));
    if (!value) {
        engine::Log::Info("error read string");
    }
    return value;
}

// Returns 0 for a missing entry, and also, with a log line, for one that does not decipher or
// parse, so callers cannot tell either from a stored 0.
int DesCode::GetInt(std::string_view key) {
    const auto name = SettingsKey(key);
    if (!name || !engine::Settings::HasKey(*name)) {
        return 0;
    }
    const auto text = Decipher(engine::Settings::GetString(*name));
    const auto value = text ? ConvertTool::ParseInt(*text) : std::nullopt;
    if (!value) {
        engine::Log::Info("error change int");
        return 0;
    }
    return *value;
}

int64_t DesCode::GetLong(std::string_view key) {
    const auto name = SettingsKey(key);
    if (!name || !engine::Settings::HasKey(*name)) {
        return 0;
    }
    const auto text = Decipher(engine::Settings::GetString(*name));
    int64_t value = 0;
    if (text) {
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The whole text must be consumed: "12" is accepted, "12x" is not, and a number too large
        // for 64 bits reports an error.
        if (error == std::errc{} && end == text->data() + text->size() && !text->empty()) {
            return value;
        }
    }
    engine::Log::Info("error change long");
    return 0;
}

void DesCode::SetDesInt(std::string_view key, int value) {
    if (key.empty()) {
        engine::Log::Info("null key");
        return;
    }
    // With an offset of 300, 50 is stored as 350; GetDesInt takes the 300 off again.
    SetInt(key, IntToView(value));
}

void DesCode::SetDesFloat(std::string_view key, float value) {
    if (key.empty()) {
        engine::Log::Info("null key");
        return;
    }
    SetString(key, JsonValue::FloatToText(FloatToView(value)));
}

int DesCode::GetDesInt(std::string_view key) { return IntToMomey(GetInt(key)); }

float DesCode::GetDesFloat(std::string_view key) {
    const auto text = GetString(key);
    const auto view = text && !text->empty() ? ConvertTool::ParseFloat(*text) : std::nullopt;
    return FloatToMoney(view.value_or(0.0f));
}

void DesCode::DeleteDesKey(std::string_view key) {
    if (const auto name = SettingsKey(key)) {
        engine::Settings::DeleteKey(*name);
    }
}

int DesCode::GetOffset() {
    if (g_offset) {
        return *g_offset;
    }
    int offset = GetInt(kOffsetName);
    if (offset == 0) {
        // GetInt returns 0 for a missing entry, so 0 cannot serve as an offset. A draw of 0.0005
        // truncates to 0 and is repeated; 0.25 gives 250.
        while (offset == 0) {
            offset = static_cast<int>(engine::Random::Value() * 1000.0f);
        }
        // Stored through SetInt, not SetDesInt, which would need the offset itself and call back
        // into here without end.
        SetInt(kOffsetName, offset);
    }
    g_offset = offset;
    return offset;
}

void DesCode::ForgetOffset() { g_offset.reset(); }

// Sums wrap round like the game's 32-bit counters instead of overflowing.
int DesCode::IntToView(int value) { return static_cast<int>(static_cast<int64_t>(value) + GetOffset()); }
// The subtraction undoes a wrapped sum: with offset 300, 2147483647 becomes the view -2147483349,
// and this returns 2147483647.
int DesCode::IntToMomey(int value) { return static_cast<int>(static_cast<int64_t>(value) - GetOffset()); }
float DesCode::FloatToView(float value) { return value + static_cast<float>(GetOffset()); }
float DesCode::FloatToMoney(float value) { return value - static_cast<float>(GetOffset()); }
bool DesCode::IntEqual(int view, int momey) { return view == IntToView(momey); }
// Adding the offset can round away low bits of a fraction, so the comparison is made in view form,
// where both sides carry the same rounding.
bool DesCode::FloatEqual(float view, float money) { return view == FloatToView(money); }
// Takes the offset off before adding, then puts it back once: with offset 300, view 350 plus 20
// becomes 70 and then 370.
int DesCode::IntAdd(int view, int momey) { return IntToView(static_cast<int>(static_cast<int64_t>(IntToMomey(view)) + momey)); }
float DesCode::FloatAdd(float view, float momey) { return FloatToView(FloatToMoney(view) + momey); }
