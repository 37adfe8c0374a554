// Name <-> value tables for the game's enumerations. Each enumeration's header specialises
// EnumNames<E> with its type name and the list of its values, in declaration order, so tables and
// messages can turn cells such as "DualMeet" into values and back.
#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised next to every enumeration:
//   static constexpr std::string_view kTypeName;
//   static constexpr std::array<EnumEntry<E>, N> kEntries;
template <typename E>
struct EnumNames;

class EnumTable {
public:
    template <typename E>
    static std::span<const EnumEntry<E>> Entries() {
        return EnumNames<E>::kEntries;
    }

    template <typename E>
    static constexpr std::string_view TypeName() {
        return EnumNames<E>::kTypeName;
    }

    // The declared name of value, or the empty text for a value the enumeration does not declare.
    template <typename E>
    static std::string_view Name(E value) {
        for (const auto& entry : Entries<E>()) {
            if (entry.value == value) {
                return entry.name;
            }
        }
        return {};
    }

    // Exact, case-sensitive match of a declared name.
    template <typename E>
    static std::optional<E> FromName(std::string_view name) {
        for (const auto& entry : Entries<E>()) {
            if (entry.name == name) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

    // A declared name or a declared value written in decimal; white space around it is ignored.
    template <typename E>
    static std::optional<E> Parse(std::string_view text) {
        text = Trim(text);
        if (const auto byName = FromName<E>(text)) {
            return byName;
        }
        if (text.empty()) {
            return std::nullopt;
        }
        const bool plus = text.front() == '+';
        const std::string_view digits = plus ? text.substr(1) : text;
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc{} || end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        for (const auto& entry : Entries<E>()) {
            if (static_cast<int>(entry.value) == number) {
                return entry.value;
            }
        }
        return std::nullopt;
    }

    // The declared names joined by ", ", for messages that list what a cell may hold.
    template <typename E>
    static std::string NameList() {
        std::string list;
        for (const auto& entry : Entries<E>()) {
            if (!list.empty()) {
                list += ", ";
            }
            list += entry.name;
        }
        return list;
    }

private:
    static std::string_view Trim(std::string_view text) {
        const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!text.empty() && isSpace(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && isSpace(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }
};
