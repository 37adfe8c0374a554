// Centre lines of the race roads: each row's "Content" lists the control points of a closed loop.
#pragma once

#include "data/IData.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class RoadData : public IData {
public:
    static constexpr std::string_view kResource = "Data/RoadData";

    static RoadData& Instance();
    void RefreshData();

    // The points in file order: points are separated by "^", the numbers of a point by "*", and
    // the first three numbers are x, y, z. A point with fewer numbers is logged and left out.
    std::vector<glm::vec3> GetPointList(int id) const;

private:
    RoadData();
};
