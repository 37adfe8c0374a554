// A text label sliding across the race screen: in from the left with a bounce, a moment in the
// middle, out to the right, then back to its pool.
#pragma once

#include "engine/Component.h"

#include <string>

class ShowLabel : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kStaySeconds = 0.8f;

    // The label's text (drawn by the interface toolkit).
    std::string coutText;

    void Show(const std::string& text);
};
