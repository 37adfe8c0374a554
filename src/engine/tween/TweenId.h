// The name a tween or sequence carries so it can be killed or looked up later: a number or a text
// ("CoinCountChange", "Show" + panel name). A number and a text never match each other.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : value_(number) {}
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(std::string_view text) : value_(std::string(text)) {}
    TweenId(const char* text) {
        if (text != nullptr) {
            value_ = std::string(text);
        }
    }

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId& other) const = default;

    // For log lines.
    std::string ToString() const {
        if (const auto* number = std::get_if<int>(&value_)) {
            return std::to_string(*number);
        }
        if (const auto* text = std::get_if<std::string>(&value_)) {
            return *text;
        }
        return {};
    }

private:
    std::variant<std::monostate, int, std::string> value_;
};

}  // namespace engine
