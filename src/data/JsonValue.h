// The value model of the game's JSON documents (the save document and the configuration documents),
// read and written through nlohmann-json with the game's own number rules:
// - a number written without a decimal point is a 32-bit integer, 0 when it does not fit;
// - a number written with one is a 32-bit float (0 when it does not fit);
// - a float is written in the shortest text that reads back to the same float, so 1.0 is written 1
//   and reads back as an integer;
// - an enumeration value is stored as the text of its name.
#pragma once

#include "data/EnumTable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::map<std::string, JsonValue, std::less<>>;
    enum class Kind { Null, Bool, Int, Float, Text, Array, Object };

    // Documents nested deeper than this are refused, so damaged input cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : value_(value) {}
    JsonValue(int32_t value) : value_(value) {}
    JsonValue(float value) : value_(value) {}
    JsonValue(const char* value) : value_(std::string(value)) {}
    JsonValue(std::string value) : value_(std::move(value)) {}
    JsonValue(std::string_view value) : value_(std::string(value)) {}
    JsonValue(Array value) : value_(std::move(value)) {}
    JsonValue(Object value) : value_(std::move(value)) {}
    template <typename E>
        requires std::is_enum_v<E> && requires { EnumNames<E>::kEntries; }
    JsonValue(E value) : value_(std::string(EnumTable::Name(value))) {}

    // Nothing when the text is not one complete JSON value (or nests deeper than kMaxDepth).
    static std::optional<JsonValue> Parse(std::string_view text);
    // The value parsed, when it is an object.
    static std::optional<Object> ParseObject(std::string_view text);

    // Compact JSON. Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes,
    // so a written document always reads back.
    std::string Dump() const;
    void DumpTo(std::string& out) const;
    static void DumpTo(const Object& object, std::string& out);

    // The value as the game reads it "through its text": integers in decimal, floats in their
    // shortest form, booleans as True / False, texts unchanged, null as the empty text, arrays and
    // objects as their JSON.
    std::string ToText() const;

    // Shortest text that reads back to the same float under the rules above.
    static std::string FloatToText(float value);
    static bool IsValidUtf8(std::string_view text);

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsFloat() const { return GetKind() == Kind::Float; }
    bool IsNumber() const { return IsInt() || IsFloat(); }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    // Bool, number or text.
    bool IsScalar() const { return IsBool() || IsNumber() || IsText(); }

    bool AsBool() const { return std::get<bool>(value_); }
    int32_t AsInt() const { return std::get<int32_t>(value_); }
    float AsFloat() const { return std::get<float>(value_); }
    // Either kind of number as a float.
    float AsNumber() const { return IsInt() ? static_cast<float>(AsInt()) : AsFloat(); }
    const std::string& AsText() const { return std::get<std::string>(value_); }
    const Array& AsArray() const { return std::get<Array>(value_); }
    Array& AsArray() { return std::get<Array>(value_); }
    const Object& AsObject() const { return std::get<Object>(value_); }
    Object& AsObject() { return std::get<Object>(value_); }

    // A word for messages: "an integer", "a text", "an object" ...
    static std::string_view KindName(Kind kind);

    bool operator==(const JsonValue& other) const = default;

private:
    std::variant<std::monostate, bool, int32_t, float, std::string, Array, Object> value_;
};
