/*
 * Turns a road row's text into 3D points. GetPointList splits the cell into points and each point
 * into numbers, and does so anew on each call, so callers should keep the result.
 */
#include "data/RoadData.h"

#include "data/DataReport.h"

#include <fmt/format.h>

RoadData& RoadData::Instance() {
    static RoadData instance;
    return instance;
}

RoadData::RoadData() { InitData(std::string(kResource)); }

void RoadData::RefreshData() { InitData(std::string(kResource)); }

std::vector<glm::vec3> RoadData::GetPointList(int id) const {
    std::vector<glm::vec3> points;
    const std::string& content = GetProperty("Content", id);
    if (content.empty()) {
        return points;
    }
    const RowText row(id);
    const ConvertTool::Cell where = Where("Content", row);
    const auto pointTexts = ConvertTool::StringToAnyTypeArray<std::string>(content, '^');
    for (size_t i = 0; i < pointTexts->size(); ++i) {
        const auto numbers = ConvertTool::StringToAnyTypeArray<float>((*pointTexts)[i], '*', where);
        // The optional is tested before its size is read. For "1*2*3^4*5^6*7*8" the second point
        // is reported and skipped, leaving (1,2,3) and (6,7,8); a fourth number in a point would
        // be ignored.
        if (!numbers || numbers->size() < 3) {
            DataReport::Problem(where, fmt::format("point {} (\"{}\") has fewer than three numbers; write "
                                                   "it as x*y*z. The point is left out.",
                                                   i + 1, (*pointTexts)[i]));
            continue;
        }
        points.emplace_back((*numbers)[0], (*numbers)[1], (*numbers)[2]);
    }
    return points;
}
