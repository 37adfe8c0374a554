/*
 * Converts between JSON text and JsonValue trees. Parse drives Builder with nlohmann's events, and
 * Builder hangs each value on the innermost open container, so no intermediate nlohmann tree is
 * made. Numbers are sorted into 32-bit integers and floats by how they are written, and those that
 * do not fit become 0. The Dump methods walk the tree back into compact text, and FloatToText and
 * WriteQuoted keep that output valid JSON.
 */
#include "data/JsonValue.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Builds JsonValues straight from nlohmann's event parser, which hands over each number's own text,
// so the decimal-point rule can be applied to what was written rather than to a double.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Holds the root value. The pointers in open_ lead into this tree, so it must stay in place
    // until parsing ends.
    std::optional<JsonValue> result;

    bool null() override { return Add(JsonValue()); }
    bool boolean(bool value) override { return Add(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return Add(JsonValue(FitInt(value))); }
    // Non-negative integers arrive here and negative ones in number_integer. 3000000000 exceeds
    // the 32-bit maximum and becomes 0; it is not wrapped or clamped.
    bool number_unsigned(number_unsigned_t value) override {
        return Add(JsonValue(value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                 ? static_cast<int32_t>(value)
                                 : int32_t{0}));
    }
    bool number_float(number_float_t value, const string_t& text) override {
        if (text.find('.') == std::string::npos) {
            // Written without a decimal point (1e5, or an integer too long for 64 bits): an integer.
            const bool fits = std::isfinite(value) && value == std::trunc(value) &&
                              value >= std::numeric_limits<int32_t>::min() &&
                              value <= std::numeric_limits<int32_t>::max();
            // "1e5" becomes the integer 100000, while "1e-1" is not whole and "1e10" is too large,
            // so both become 0.
            return Add(JsonValue(fits ? static_cast<int32_t>(value) : int32_t{0}));
        }
        float parsed = 0.0f;
        // Reads the original text straight into a float, independent of locale and without
        // rounding through double first. "1.5e40" is out of float range and gives 0.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed)) {
            parsed = 0.0f;
        }
        return Add(JsonValue(parsed));
    }
    bool string(string_t& value) override { return Add(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(JsonValue(JsonValue::Object{})); }
    bool key(string_t& value) override {
        // Kept until the value arrives. A nested object may overwrite it, since Place has already
        // used it for that object's own slot.
        pendingKey_ = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue(JsonValue::Array{})); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    static int32_t FitInt(int64_t value) {
        return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()
                   ? static_cast<int32_t>(value)
                   : 0;
    }

    // Places value in the open container (or as the result) and returns where it now lives.
    JsonValue* Place(JsonValue value) {
        if (open_.empty()) {
            result = std::move(value);
            return &*result;
        }
        JsonValue& parent = *open_.back();
        if (parent.IsArray()) {
            parent.AsArray().push_back(std::move(value));
            return &parent.AsArray().back();
        }
        // A repeated key keeps its last value.
        JsonValue& slot = parent.AsObject()[pendingKey_];
        slot = std::move(value);
        return &slot;
    }

    bool Add(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonValue container) {
        // Returning false stops the whole parse, so a document nested too deeply yields nothing
        // rather than a cut-off tree. The limit also bounds DumpTo's recursion on parsed values.
        if (static_cast<int>(open_.size()) >= JsonValue::kMaxDepth) {
            return false;
        }
        // Children are only added to the innermost container, so this pointer stays valid until
        // the container closes.
        open_.push_back(Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue*> open_;
    std::string pendingKey_;
};

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    // The caller must pass i below text.size(); only the following bytes are checked for length.
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    uint32_t codePoint = 0;
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
    // them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 41 gives 233,
        // U+00E9.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3Fu);
    }
    // E0 80 80 has the right shape but encodes 0, which fits in one byte, so it is rejected as
    // overlong.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) {
        return 0;
    }
    return length;
}

void WriteQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            // Writes U+FFFD for the bad byte and moves on by one, so a valid character right after
            // it is still kept.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    out += '"';
}

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    Builder builder;
    bool complete = false;
    // An exception thrown while parsing ends as the same empty result as malformed text, so
    // callers have one failure case.
    try {
        complete = nlohmann::json::sax_parse(text, &builder);
    } catch (const std::exception&) {
        complete = false;
    }
    if (!complete) {
        return std::nullopt;
    }
    // The result is a member, which a plain return would copy with its whole tree.
    return std::move(builder.result);
}

std::optional<JsonValue::Object> JsonValue::ParseObject(std::string_view text) {
    auto parsed = Parse(text);
    // Valid JSON with another root, such as "[1]", is refused too.
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    return std::move(parsed->AsObject());
}

bool JsonValue::IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string JsonValue::FloatToText(float value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) {
        return "0";
    }
    // Whole numbers an integer can hold are written as that integer (1.0 is written 1).
    if (value == std::trunc(value) && value >= -2147483648.0f && value < 2147483648.0f) {
        // The upper bound is exclusive because 2147483648 would overflow the cast. Parsing "1"
        // back gives an Int, so readers of a stored float must accept either kind.
        return std::to_string(static_cast<int32_t>(value));
    }
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, error == std::errc{} ? end : buffer);
    // Without a decimal point the text would read back as an integer, so give it one.
    if (text.find('.') == std::string::npos) {
        const size_t exponent = text.find('e');
        // The addition goes before an exponent: "1e+10" becomes "1.0e+10", which Builder then
        // reads as a float.
        text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
    }
    return text;
}

// Appends to out instead of returning text, so nested values share one string.
void JsonValue::DumpTo(std::string& out) const {
    switch (GetKind()) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += AsBool() ? "true" : "false"; break;
        case Kind::Int: out += std::to_string(AsInt()); break;
        case Kind::Float: out += FloatToText(AsFloat()); break;
        case Kind::Text: WriteQuoted(out, AsText()); break;
        case Kind::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& element : AsArray()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                element.DumpTo(out);
            }
            out += ']';
            break;
        }
        case Kind::Object: DumpTo(AsObject(), out); break;
    }
}

// Static, so an Object taken from ParseObject can be written without being wrapped in a JsonValue
// again.
void JsonValue::DumpTo(const Object& object, std::string& out) {
    out += '{';
    bool first = true;
    for (const auto& [key, element] : object) {
        if (!first) {
            out += ',';
        }
        first = false;
        WriteQuoted(out, key);
        out += ':';
        element.DumpTo(out);
    }
    out += '}';
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

// Plain text rather than JSON for single values: null is empty, booleans are capitalised and texts
// have no quotes. Arrays and objects still come out as JSON.
std::string JsonValue::ToText() const {
    switch (GetKind()) {
        case Kind::Null: return {};
        case Kind::Bool: return AsBool() ? "True" : "False";
        case Kind::Int: return std::to_string(AsInt());
        case Kind::Float: return FloatToText(AsFloat());
        case Kind::Text: return AsText();
        case Kind::Array:
        case Kind::Object: return Dump();
    }
    return {};
}

// The names carry their article, so they fit into a sentence as they are.
std::string_view JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Int: return "an integer";
        case Kind::Float: return "a float";
        case Kind::Text: return "a text";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "a value";
}
