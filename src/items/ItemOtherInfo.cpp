/*
 * Writes and reads a pair of whole numbers as text, accepting it only when both halves are
 * complete numbers.
 */
#include "items/ItemOtherInfo.h"

#include <charconv>

namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first unusable character, so "12x" leaves last short of the end and is
    // refused; a number too large for int sets error.
    if (error != std::errc() || last != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string ItemOtherInfo::CreateOtherInfo(int id, int second) {
    return std::to_string(id) + "&" + std::to_string(second);
}

std::optional<ItemOtherInfo::Parts> ItemOtherInfo::Parse(std::string_view otherInfo) {
    const size_t join = otherInfo.find('&');
    if (join == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = WholeNumber(otherInfo.substr(0, join));
    // A second "&" stays in this half and fails it: "3&4&5" leaves "4&5".
    const auto second = WholeNumber(otherInfo.substr(join + 1));
    if (!first || !second) {
        return std::nullopt;
    }
    return Parts{*first, *second};
}
