/*
 * Converts text in two layers. The Parse functions trim the text and return nothing unless all
 * that remains is a valid value; the To functions call them and, on nothing, report the cell and
 * carry on with 0 or false. StringToVector3 builds on ToFloat, so a bad component becomes 0 while
 * the others are kept.
 */
#include "data/ConvertTool.h"

#include "data/DataReport.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

std::string_view ConvertTool::Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> ConvertTool::ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but not a plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // With the plus gone, from_chars would accept the minus and read "+-5" as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking end refuses "12abc", which would otherwise read as 12; a number too large for int,
    // such as 3000000000, sets error instead.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ConvertTool::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", so the finite check is what keeps them out of the
    // data.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ConvertTool::ParseBool(std::string_view text) {
    text = Trim(text);
    // Only the text is lowered, so word must be given in lower case.
    const auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) {
            return false;
        }
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = text[i];
            const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

void ConvertTool::ReportMalformed(std::string_view text, const Cell& where, const std::string& what,
                                  std::string_view fallback) {
    DataReport::Problem(where, fmt::format("\"{}\" {}. {} is used.", text, what, fallback));
}

int ConvertTool::ToInt(std::string_view text, const Cell& where) {
    if (const auto value = ParseInt(text)) {
        return *value;
    }
    ReportMalformed(text, where, "is not a whole number; write a decimal integer such as 12", "0");
    return 0;
}

float ConvertTool::ToFloat(std::string_view text, const Cell& where) {
    if (const auto value = ParseFloat(text)) {
        return *value;
    }
    ReportMalformed(text, where, "is not a number; write a decimal number with a point, such as 2.5", "0");
    return 0.0f;
}

bool ConvertTool::ToBool(std::string_view text, const Cell& where) {
    if (const auto value = ParseBool(text)) {
        return *value;
    }
    ReportMalformed(text, where, "is not a boolean; write True or False", "False");
    return false;
}

glm::vec3 ConvertTool::StringToVector3(std::string_view str, char split, bool haveBrackets,
                                       const Cell& where) {
    if (haveBrackets) {
        if (str.size() < 2) {
            ReportMalformed(str, where, "is too short for a bracketed vector; write (x*y*z)", "(0, 0, 0)");
            return glm::vec3(0.0f);
        }
        // Drops the outer characters without checking that they are brackets. "()" leaves an empty
        // text, which is reported once as a bad number and once as too short.
        str = str.substr(1, str.size() - 2);
    }
    glm::vec3 result(0.0f);
    size_t start = 0;
    int component = 0;
    for (; component < 3; ++component) {
        const size_t end = str.find(split, start);
        const std::string_view piece =
            str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        result[component] = ToFloat(piece, where);
        if (end == std::string_view::npos) {
            // Counts the last piece before leaving, so component is the number of pieces read.
            // "1*2" ends at 2 and is reported, with z left at 0; "1*2*3" ends at 3 and passes. In
            // "1*2*3*4" the loop stops after three pieces and the fourth is ignored.
            ++component;
            break;
        }
        start = end + 1;
    }
    if (component < 3) {
        ReportMalformed(str, where,
                        std::string("has fewer than three numbers; write x") + split + "y" + split + "z",
                        "0 for the missing ones");
    }
    return result;
}

// Large values switch to exponent form: 10000000 becomes "1e+07", which ParseFloat can read back.
std::string ConvertTool::FloatToString(float value) { return fmt::format("{:.7g}", value); }
