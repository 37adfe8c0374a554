// Item groups: stretches of road with their coins, boxes, strips and cars laid out. A group's
// "Content" is a list of entries separated by "|"; each entry's fields are separated by "^":
// template name, position x*y*z, rotation x*y*z*w, optional scale x*y*z, optional extra info.
#pragma once

#include "data/IData.h"
#include "data/ItemContentStru.h"

#include <string_view>
#include <vector>

class ItemGroupData : public IData {
public:
    static constexpr std::string_view kResource = "Data/ItemGroupData";

    static ItemGroupData& Instance();
    void RefreshData();

    // One new entry per item of the group, in order. An empty or missing "Content" logs
    // "no content" and gives an empty list; an entry with fewer than three fields is logged and
    // left out.
    std::vector<ItemContentStru> GetContentList(int id) const;
    // The group's length along the road: the z of its last entry (0, logged, for no entries).
    float GetGroupLen(const std::vector<ItemContentStru>& list) const;
    float GetGroupLen(int id) const;

    // Reads a "Content" text; where names the cell in messages.
    static std::vector<ItemContentStru> ParseContent(std::string_view content,
                                                     const ConvertTool::Cell& where);

private:
    ItemGroupData();
};
