// The cipher of the game's enciphered files and of a few protected single values.
//
// Enciphered text: the UTF-8 text, DES in CBC mode with PKCS#7 padding under the build's fixed
// vector, written as one line of standard Base64. The file key (PassWord) is per device, so a save
// file only deciphers on the device, and with the settings, that wrote it.
//
// Protected single values live in the key-value settings: the enciphered name (under the build's
// fixed value key) maps to the enciphered text of the value. Numbers kept in memory can be held in
// "view" form, the number plus a per-install random offset, so the plain count is never in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DesCode {
public:
    // 8 characters: the setting "KeyString", made from the device's identifier when it is empty.
    static std::string PassWord();
    // The device's stable identifier: the one the platform handed in, else a random identifier
    // made once and kept in the settings.
    static std::string DeviceUniqueIdentifier();
    // The platform layer hands in the device's own identifier (Android) before the first PassWord.
    static void SetDeviceUniqueIdentifier(std::string identifier);

    // The Base64 text, or nothing when the password is shorter than 8 characters or the text is
    // not valid UTF-8.
    static std::optional<std::string> EncryptDES(std::string_view encryptString, std::string_view password);
    // The plain text, or nothing for text that is not Base64, a wrong key or damaged data.
    static std::optional<std::string> DecryptDES(std::string_view decryptString, std::string_view password);

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetString(std::string_view key, std::string_view str);
    static int GetInt(std::string_view key);
    static int64_t GetLong(std::string_view key);
    // The empty text when nothing is stored; nothing when the stored value does not decipher.
    static std::optional<std::string> GetString(std::string_view key);

    static void SetDesInt(std::string_view key, int value);
    static void SetDesFloat(std::string_view key, float value);
    static int GetDesInt(std::string_view key);
    static float GetDesFloat(std::string_view key);
    static void DeleteDesKey(std::string_view key);

    // From 1 to 1000, drawn once per install and kept as the protected value "OFFSET".
    static int GetOffset();
    // Forgets the offset read this run, so the next use reads the settings again.
    static void ForgetOffset();

    static int IntToView(int value);
    static int IntToMomey(int value);
    static float FloatToView(float value);
    static float FloatToMoney(float value);
    static bool IntEqual(int view, int momey);
    static bool FloatEqual(float view, float money);
    static int IntAdd(int view, int momey);
    static float FloatAdd(float view, float momey);

private:
    static std::optional<std::string> SettingsKey(std::string_view key);
};
