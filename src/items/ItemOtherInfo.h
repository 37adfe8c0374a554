// The extra information of an item-group entry: two whole numbers joined by "&". A tutorial
// marker reads its step from the second; a random box reads its row id from the first and its
// fixed item kind (0 = drawn at random) from the second. The level editor writes the same form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class ItemOtherInfo {
public:
    struct Parts {
        int first = 0;
        int second = 0;
    };

    static std::string CreateOtherInfo(int id, int second);
    // Nothing for an empty text or one that is not two whole numbers joined by "&".
    static std::optional<Parts> Parse(std::string_view otherInfo);
};
