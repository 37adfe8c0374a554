/*
 * Reads speech bubbles from a table loaded on first use. Positions are parsed here because their
 * cell starts with a piece that must be dropped.
 */
#include "data/GuideTextData.h"

#include "data/DataReport.h"

#include <fmt/format.h>

GuideTextData& GuideTextData::Instance() {
    static GuideTextData instance;
    return instance;
}

GuideTextData::GuideTextData() { InitData(std::string(kResource)); }

const std::string& GuideTextData::GetText(int id) const { return ReadText("Text", id); }

glm::vec3 GuideTextData::GetPosition(int id) const {
    const std::string& cell = GetProperty("Position", id);
    // GetProperty has already logged a missing cell. An existing but empty cell passes on and is
    // reported below.
    if (IsMissing(cell)) {
        return glm::vec3(0.0f);
    }
    const RowText row(id);
    const ConvertTool::Cell where = Where("Position", row);
    const size_t firstStar = cell.find('*');
    if (firstStar == std::string::npos) {
        DataReport::Problem(where, fmt::format("\"{}\" needs four pieces separated by *, the first one "
                                               "ignored: p*x*y*z. (0, 0, 0) is used.",
                                               cell));
        return glm::vec3(0.0f);
    }
    // "7*1.5*2*0" is cut after its first star, leaving "1.5*2*0" for x, y and z.
    return ConvertTool::StringToVector3(std::string_view(cell).substr(firstStar + 1), '*', false, where);
}

float GuideTextData::GetXScale(int id) const { return ReadFloat("XScale", id); }
