// The number rules of the game's JSON documents, and what damaged input does.
#include "data/JsonValue.h"
#include "data/PayType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// A number without a decimal point is read as a 32-bit integer, one with a point as a float. A
// value outside its range becomes 0 and the parse still succeeds, so one oversized number does not
// cost the whole document.
TEST(JsonValue, NumbersFollowTheDecimalPointRule) {
    struct Case {
        const char* text;
        JsonValue expected;
    };
    const Case cases[] = {
        {"7", JsonValue(7)},
        {"-2147483648", JsonValue(std::numeric_limits<int32_t>::min())},
        {"2147483647", JsonValue(std::numeric_limits<int32_t>::max())},
        {"2147483648", JsonValue(0)},              // does not fit: 0
        {"-2147483649", JsonValue(0)},
        {"99999999999999999999999", JsonValue(0)},
        {"1e5", JsonValue(100000)},                 // no decimal point: an integer
        {"1e39", JsonValue(0)},
        {"1.0", JsonValue(1.0f)},
        {"0.1", JsonValue(0.1f)},
        {"-2.5e3", JsonValue(-2500.0f)},
        {"3.5e39", JsonValue(0.0f)},               // beyond a float: 0
    };
    for (const Case& c : cases) {
        const auto parsed = JsonValue::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text << " read as " << parsed->Dump();
    }
}

// Negative zero and NaN are both written as 0; JSON has no way to write NaN.
TEST(JsonValue, FloatsAreWrittenShortestAndReadBackTheSame) {
    EXPECT_EQ(JsonValue(1.0f).Dump(), "1");
    EXPECT_EQ(JsonValue(0.1f).Dump(), "0.1");
    EXPECT_EQ(JsonValue(-0.0f).Dump(), "0");
    EXPECT_EQ(JsonValue(std::nanf("")).Dump(), "0");
    // 1.0 comes back as the integer 1, as the game's readers expect.
    EXPECT_EQ(*JsonValue::Parse(JsonValue(1.0f).Dump()), JsonValue(1));

    // The fixed seed makes every run test the same values. Drawing bit patterns instead of numbers
    // spreads the test over all exponents, from tiny subnormals to the largest floats.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const uint32_t pattern = bits(random);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaN cannot survive the round trip, so they are passed over without being
        // counted.
        if (!std::isfinite(value)) {
            continue;
        }
        ++checked;
        const auto back = JsonValue::Parse(JsonValue(value).Dump());
        ASSERT_TRUE(back.has_value());
        // AsNumber is compared because a whole float may come back as an integer. A large one such
        // as 1e20 must be written with a decimal point, or it would be read as an integer that
        // does not fit and turn into 0.
        EXPECT_EQ(back->AsNumber(), value) << JsonValue(value).Dump();
    }
}

// Quotes, backslashes, line feeds and control characters must survive being written and read back.
// Each of the two invalid bytes becomes its own replacement character, the three bytes EF BF BD.
TEST(JsonValue, WritesEnumerationsByNameAndTextsEscaped) {
    JsonValue::Object document;
    document["Gift"] = PayType::SheildGift;
    document["Text"] = std::string("a\"b\\c\n\x01 Zoë");
    document["Broken"] = std::string("ok \xff\xfe end");
    const std::string dumped = JsonValue(document).Dump();
    EXPECT_NE(dumped.find(R"("Gift":"SheildGift")"), std::string::npos);
    const auto back = JsonValue::ParseObject(dumped);
    ASSERT_TRUE(back.has_value()) << dumped;
    EXPECT_EQ(back->at("Text").AsText(), "a\"b\\c\n\x01 Zoë");
    // Bytes that are not UTF-8 are replaced, so the document still reads back.
    EXPECT_EQ(back->at("Broken").AsText(), "ok \xEF\xBF\xBD\xEF\xBF\xBD end");
}

// These are plain display texts, not JSON: a string gets no quotes, true is capitalised and an
// empty value gives an empty text.
TEST(JsonValue, TextFormsOfValues) {
    EXPECT_EQ(JsonValue(true).ToText(), "True");
    EXPECT_EQ(JsonValue(12).ToText(), "12");
    EXPECT_EQ(JsonValue(2.5f).ToText(), "2.5");
    EXPECT_EQ(JsonValue("12").ToText(), "12");
    EXPECT_EQ(JsonValue().ToText(), "");
}

// Rejected are empty or unclosed input, text after the value, a leading zero, bytes that are not
// UTF-8 and nesting one level too deep. 1e400 fails outright, whereas 1e39 is merely read as 0.
TEST(JsonValue, RefusesWhatIsNotOneWholeValue) {
    for (const std::string& text : {std::string(""), std::string("{"), std::string("{\"a\":1}x"),
                                   std::string("{\"a\":01}"), std::string("\"\xff\""), std::string("1e400"),
                                   std::string(JsonValue::kMaxDepth + 1, '[') +
                                       std::string(JsonValue::kMaxDepth + 1, ']')}) {
        EXPECT_FALSE(JsonValue::Parse(text).has_value()) << text;
    }
    // Nesting of exactly kMaxDepth is still accepted, which pins the limit from both sides.
    EXPECT_TRUE(JsonValue::Parse(std::string(JsonValue::kMaxDepth, '[') + std::string(JsonValue::kMaxDepth, ']')));
    EXPECT_FALSE(JsonValue::ParseObject("[1,2]").has_value());
    // A repeated key keeps its last value.
    EXPECT_EQ(JsonValue::ParseObject(R"({"a":1,"a":2})")->at("a"), JsonValue(2));
}

}  // namespace
