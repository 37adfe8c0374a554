// The tutorial's speech bubbles: text, local position and horizontal scale of each bubble.
#pragma once

#include "data/IData.h"

#include <glm/glm.hpp>

#include <string>

class GuideTextData : public IData {
public:
    static constexpr std::string_view kResource = "Data/GuideTextData";

    static GuideTextData& Instance();

    const std::string& GetText(int id) const;
    // "Position" holds four "*"-separated pieces; the first is ignored, the next three are x, y, z.
    glm::vec3 GetPosition(int id) const;
    float GetXScale(int id) const;

private:
    GuideTextData();
};
