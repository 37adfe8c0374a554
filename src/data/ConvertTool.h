// Conversions between cell texts and values: numbers, booleans, enumerations, lists and vectors.
// A malformed number, boolean or enumeration name reads as 0 (false, the value 0) and logs one line
// naming the cell when the caller says which cell it is.
#pragma once

#include "data/EnumTable.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class ConvertTool {
public:
    // Where a text came from, for messages; all parts may be left empty.
    struct Cell {
        std::string_view file;
        std::string_view row;
        std::string_view column;
    };

    // Strict readers: white space around the text is ignored, anything else malformed is nothing.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // True or False in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);

    static int ToInt(std::string_view text, const Cell& where = {});
    static float ToFloat(std::string_view text, const Cell& where = {});
    static bool ToBool(std::string_view text, const Cell& where = {});

    template <typename E>
    static E ToEnum(std::string_view text, const Cell& where = {}) {
        if (const auto value = EnumTable::Parse<E>(text)) {
            return *value;
        }
        ReportMalformed(text, where,
                        std::string("is not a ") + std::string(EnumTable::TypeName<E>()) +
                            " name; write one of " + EnumTable::NameList<E>(),
                        "the value 0");
        return static_cast<E>(0);
    }

    // Nothing for the empty text; otherwise the pieces between every split (empty ones kept), each
    // read as T (int, float or std::string).
    template <typename T>
    static std::optional<std::vector<T>> StringToAnyTypeArray(std::string_view str, char split,
                                                              const Cell& where = {}) {
        if (str.empty()) {
            return std::nullopt;
        }
        std::vector<T> result;
        size_t start = 0;
        while (true) {
            const size_t end = str.find(split, start);
            const std::string_view piece =
                str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            result.push_back(FromText<T>(piece, where));
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
        return result;
    }

    template <typename T>
    static std::optional<std::vector<T>> StringToAnyTypeList(std::string_view str, char split,
                                                             const Cell& where = {}) {
        return StringToAnyTypeArray<T>(str, split, where);
    }

    // Nothing for no array; the elements' texts joined by split; the empty text for an empty array.
    template <typename T>
    static std::optional<std::string> AnyTypeArrayToString(const std::optional<std::vector<T>>& tArray,
                                                           std::string_view split) {
        if (!tArray) {
            return std::nullopt;
        }
        std::string text;
        for (size_t i = 0; i < tArray->size(); ++i) {
            if (i > 0) {
                text += split;
            }
            text += ToText((*tArray)[i]);
        }
        return text;
    }

    template <typename T>
    static std::optional<std::string> AnyTypeListToString(const std::optional<std::vector<T>>& tList,
                                                          std::string_view split) {
        return AnyTypeArrayToString<T>(tList, split);
    }

    template <typename T>
    static std::vector<T> AnyTypeArrayAddItem(const std::optional<std::vector<T>>& array, T newItem) {
        std::vector<T> result = array.value_or(std::vector<T>{});
        result.push_back(std::move(newItem));
        return result;
    }

    // With haveBrackets the first and last characters are dropped; the first three pieces between
    // splits are x, y and z. Missing pieces read as 0 and are logged.
    static glm::vec3 StringToVector3(std::string_view str, char split, bool haveBrackets,
                                     const Cell& where = {});

    // General form with at most 7 significant digits: 3.0 is "3", 0.25 is "0.25".
    static std::string FloatToString(float value);

    static std::string_view Trim(std::string_view text);

    // Reports "\"<text>\" <what>. <fallback> is used." for the cell where (DataReport).
    static void ReportMalformed(std::string_view text, const Cell& where, const std::string& what,
                                std::string_view fallback);

private:
    template <typename T>
    static T FromText(std::string_view piece, const Cell& where) {
        if constexpr (std::is_same_v<T, int>) {
            return ToInt(piece, where);
        } else if constexpr (std::is_same_v<T, float>) {
            return ToFloat(piece, where);
        } else {
            static_assert(std::is_same_v<T, std::string>, "lists hold int, float or std::string");
            return std::string(piece);
        }
    }

    static std::string ToText(int value) { return std::to_string(value); }
    static std::string ToText(float value) { return FloatToString(value); }
    static std::string ToText(const std::string& value) { return value; }
};
