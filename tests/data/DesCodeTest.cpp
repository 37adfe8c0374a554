// The cipher of the enciphered files, the per-device key and the protected single values.
#include "SaveTestFolder.h"

#include "data/BuildSettings.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using DesCodeTest = SaveTestFolder;

// Encrypting and then decrypting with the same password must return the same text for an empty
// string, a single byte, a text of exactly one 8-byte cipher block, multi-byte UTF-8 and a text
// spanning hundreds of blocks.
TEST_F(DesCodeTest, DecryptGivesBackWhatEncryptWrote) {
    for (const std::string& text : {std::string(), std::string("x"), std::string("exactly8"),
                                   std::string("Zoë räcet — 赛车 🚗"), std::string(5000, 'a')}) {
        const auto cipher = DesCode::EncryptDES(text, "TestKey1");
        ASSERT_TRUE(cipher.has_value()) << text;
        // The cipher text has to stay on one line. The 5000-character case matters here, because
        // its Base64 form runs to thousands of characters, where a line-wrapping encoder would
        // insert breaks.
        EXPECT_EQ(cipher->find('\n'), std::string::npos);
        EXPECT_EQ(DesCode::DecryptDES(*cipher, "TestKey1"), text);
    }
}

// Fixed vectors from two independent DES-CBC implementations (OpenSSL's `enc -des-cbc` with the
// legacy provider, and Python's cryptography package), key "TestKey1", vector "q7#Lr2!x".
TEST_F(DesCodeTest, MatchesAStandardImplementationBothWays) {
    // The expected cipher texts below hold for one initial vector only, so a build with a
    // different vector skips the test instead of failing it.
    if (BuildSettings::kCipherVector != "q7#Lr2!x") {
        GTEST_SKIP() << "the build chose another cipher vector";
    }
    struct Case {
        std::string plain;
        std::string cipher;
    };
    // Both lengths follow from padding to whole 8-byte blocks. The JSON text is 26 bytes because ë
    // takes two, so it grows to 32 bytes or 44 Base64 characters. The empty text still yields one
    // full block, 8 bytes or 12 characters.
    const Case cases[] = {
        {R"({"Coin":500,"Name":"Zoë"})", "FC7BjpZfhaVm5wYTqK0hb0kMHM47pa+yUs03fQ8s9sA="},
        {"", "rQ2JB+nFFlw="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesCode::EncryptDES(c.plain, "TestKey1"), c.cipher);
        EXPECT_EQ(DesCode::DecryptDES(c.cipher, "TestKey1"), c.plain);
    }
    // Only the first 8 characters of a password are the key.
    EXPECT_EQ(DesCode::DecryptDES(cases[0].cipher, "TestKey1AndMore"), cases[0].plain);
}

// Decryption reports bad input through an empty optional. The good text enciphers 11 bytes into
// 16, which is 24 Base64 characters; cutting off the last 4 leaves 15 bytes, no longer a whole
// number of blocks.
TEST_F(DesCodeTest, BadInputGivesNothing) {
    const std::string good = *DesCode::EncryptDES("hello world", "TestKey1");
    std::string flipped = good;
    // Picking B when the character is already A guarantees a real change. Position 12 of 24 falls
    // in the second block, the one that carries the padding.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    const struct {
        std::string text;
        std::string password;
    } cases[] = {
        {"not base64 at all!", "TestKey1"},
        {"", "TestKey1"},
        {"QUJD", "TestKey1"},                  // Base64, but 3 bytes: not a whole block
        {good.substr(0, good.size() - 4), "TestKey1"},
        {good, "OtherKey"},                    // another device's key
        {good, "short"},                       // a password shorter than 8 characters
        {flipped, "TestKey1"},
        {good + "\n", "TestKey1"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DesCode::DecryptDES(c.text, c.password).has_value()) << c.text << " / " << c.password;
    }
    EXPECT_FALSE(DesCode::EncryptDES("text", "short").has_value());
    EXPECT_FALSE(DesCode::EncryptDES("bad \xff utf-8", "TestKey1").has_value());
}

// The log line "key in null." marks the making of a new key, so its absence after Restart shows
// that the password was read back and not made again. The length of 8 is what the cipher needs as
// its key.
TEST_F(DesCodeTest, PassWordIsMadeOnceAndKeptInTheSettings) {
    engine::LogCapture capture;
    const std::string first = DesCode::PassWord();
    EXPECT_EQ(first.size(), 8u);
    EXPECT_TRUE(capture.Contains("key in null."));
    capture.Clear();
    Restart();
    EXPECT_EQ(DesCode::PassWord(), first);
    EXPECT_FALSE(capture.Contains("key in null."));

    // Cleared settings keep the device identifier's key only when the identifier survives too.
    engine::Settings::DeleteKey("KeyString");
    EXPECT_EQ(DesCode::PassWord(), first);
}

TEST_F(DesCodeTest, ProtectedValuesAreStoredEncipheredAndReadBack) {
    DesCode::SetInt("Coins", 1234);
    DesCode::SetLong("Moment", 638400000000000000);
    DesCode::SetString("Name", "Zoë");
    // Restarting between writing and reading makes the values come from what was stored.
    Restart();
    EXPECT_EQ(DesCode::GetInt("Coins"), 1234);
    EXPECT_EQ(DesCode::GetLong("Moment"), 638400000000000000);
    EXPECT_EQ(DesCode::GetString("Name"), "Zoë");
    // A name never stored reads as 0 or as an empty text, so callers cannot tell it from a stored
    // 0 or "".
    EXPECT_EQ(DesCode::GetInt("NeverStored"), 0);
    EXPECT_EQ(DesCode::GetString("NeverStored"), "");
    // Neither the names nor the values are readable in the settings file.
    const std::string settings = ReadFile(engine::Settings::kFileName);
    EXPECT_EQ(settings.find("Coins"), std::string::npos);
    EXPECT_EQ(settings.find("1234"), std::string::npos);
}

TEST_F(DesCodeTest, ProtectedValueErrorsAreLoggedAndReadAsNothing) {
    engine::LogCapture capture;
    DesCode::SetInt("", 5);
    EXPECT_TRUE(capture.Contains("null key"));
    DesCode::SetString("", "x");
    EXPECT_TRUE(capture.Contains("null key or null str"));
    // Without clearing, the message from SetString, which also contains "null key", would satisfy
    // the check after GetInt.
    capture.Clear();
    EXPECT_EQ(DesCode::GetInt(""), 0);
    EXPECT_TRUE(capture.Contains("null key"));

    // This value deciphers correctly but is not a number, so the failure comes from the conversion
    // and not from the cipher.
    DesCode::SetString("Word", "seven");
    EXPECT_EQ(DesCode::GetInt("Word"), 0);
    EXPECT_TRUE(capture.Contains("error change int"));
    EXPECT_EQ(DesCode::GetLong("Word"), 0);
    EXPECT_TRUE(capture.Contains("error change long"));

    // A damaged stored value.
    const std::string name = *DesCode::EncryptDES("Damaged", BuildSettings::kValueKey);
    engine::Settings::SetString(name, "%%%");
    // A damaged value gives an empty optional, unlike an absent one, which gives an empty text.
    EXPECT_FALSE(DesCode::GetString("Damaged").has_value());
    EXPECT_TRUE(capture.Contains("error read string"));

    DesCode::SetInt("Gone", 3);
    DesCode::DeleteDesKey("Gone");
    EXPECT_EQ(DesCode::GetInt("Gone"), 0);
}

// The offset must be at least 1, or a view form would equal its plain value. With an offset of 7,
// SetDesInt stores 3 as 10: GetInt returns the raw 10 and GetDesInt takes the 7 off again.
TEST_F(DesCodeTest, ViewFormsDifferByTheOffsetKeptForTheInstall) {
    const int offset = DesCode::GetOffset();
    EXPECT_GE(offset, 1);
    EXPECT_LE(offset, 1000);
    Restart();
    EXPECT_EQ(DesCode::GetOffset(), offset);

    // An absent value reads as 0 before the offset is taken off, so the result is the negated
    // offset and not 0.
    EXPECT_EQ(DesCode::GetDesInt("NeverStored"), -offset);
    DesCode::SetDesInt("Lives", 3);
    EXPECT_EQ(DesCode::GetInt("Lives"), 3 + offset);
    EXPECT_EQ(DesCode::GetDesInt("Lives"), 3);
    DesCode::SetDesFloat("Speed", 2.5f);
    EXPECT_FLOAT_EQ(DesCode::GetDesFloat("Speed"), 2.5f);

    const int view = DesCode::IntToView(10);
    EXPECT_EQ(DesCode::IntToMomey(view), 10);
    // The first argument is a view form and the second a plain number. Passing 10 for both
    // therefore compares unequal.
    EXPECT_TRUE(DesCode::IntEqual(view, 10));
    EXPECT_FALSE(DesCode::IntEqual(10, 10));
    EXPECT_EQ(DesCode::IntToMomey(DesCode::IntAdd(view, 5)), 15);
    EXPECT_TRUE(DesCode::FloatEqual(DesCode::FloatToView(1.5f), 1.5f));
    EXPECT_FLOAT_EQ(DesCode::FloatToMoney(DesCode::FloatAdd(DesCode::FloatToView(1.5f), 2.0f)), 3.5f);
}

}  // namespace
