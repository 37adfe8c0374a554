/*
 * Turns a group's layout text into a list of entries. ParseContent splits the text at bars into
 * entries and each entry at carets into fields, then reads the fields by position. Malformed
 * entries are reported and skipped, so the rest of the group survives. The list is built anew on
 * each request, and the group length is taken from it.
 */
#include "data/ItemGroupData.h"

#include "data/DataReport.h"

#include <fmt/format.h>

namespace {

// The editor writes these literals for "no rotation" and "no scaling".
constexpr std::string_view kIdentityRotation = "0.0* 0.0* 0.0* 1.0";
// Compared as exact text, spaces included; "1*1*1" does not match and is simply parsed.
constexpr std::string_view kUnitScale = "1.0* 1.0* 1.0";

// Empty pieces are kept: "a||b" gives "a", "" and "b", and empty text gives one empty piece. The
// pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char split) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(split, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

glm::quat ReadRotation(std::string_view field, const ConvertTool::Cell& where, size_t entryNumber) {
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    if (field.empty() || field == kIdentityRotation) {
        return identity;
    }
    const std::vector<std::string_view> pieces = Split(field, '*');
    if (pieces.size() < 4) {
        DataReport::Problem(where,
                            fmt::format("entry {}: rotation \"{}\" needs four numbers x*y*z*w; leave it "
                                        "empty for no rotation. No rotation is used.",
                                        entryNumber, field));
        return identity;
    }
    const float x = ConvertTool::ToFloat(pieces[0], where);
    const float y = ConvertTool::ToFloat(pieces[1], where);
    const float z = ConvertTool::ToFloat(pieces[2], where);
    const float w = ConvertTool::ToFloat(pieces[3], where);
    // The text puts w last while the glm constructor takes it first: "0*1*0*0" becomes quat(0, 0,
    // 1, 0).
    return glm::quat(w, x, y, z);
}

}  // namespace

ItemGroupData& ItemGroupData::Instance() {
    static ItemGroupData instance;
    return instance;
}

ItemGroupData::ItemGroupData() { InitData(std::string(kResource)); }

void ItemGroupData::RefreshData() { InitData(std::string(kResource)); }

std::vector<ItemContentStru> ItemGroupData::ParseContent(std::string_view content,
                                                         const ConvertTool::Cell& where) {
    std::vector<ItemContentStru> list;
    // Checked before splitting, because Split would return one empty piece and the group would be
    // reported as a malformed entry instead.
    if (content.empty()) {
        DataReport::Problem(where,
                            "no content: the group lists no entries; write entries as "
                            "template^x*y*z^rotation separated by |");
        return list;
    }
    const std::vector<std::string_view> entries = Split(content, '|');
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string_view> fields = Split(entries[i], '^');
        // A bar at the end of the content makes an empty last entry with one field, which is
        // reported and skipped here.
        if (fields.size() < 3) {
            DataReport::Problem(where,
                                fmt::format("entry {} (\"{}\") has {} fields but needs at least three: "
                                            "template^x*y*z^rotation. The entry is left out.",
                                            i + 1, entries[i], fields.size()));
            continue;
        }
        ItemContentStru& entry = list.emplace_back();
        entry.prefabName = std::string(fields[0]);
        entry.pos = ConvertTool::StringToVector3(fields[1], '*', false, where);
        entry.rotate = ReadRotation(fields[2], where, i + 1);
        // An absent, empty or unit scale leaves the struct's default of 1 on each axis.
        if (fields.size() > 3 && !fields[3].empty() && fields[3] != kUnitScale) {
            entry.scale = ConvertTool::StringToVector3(fields[3], '*', false, where);
        }
        if (fields.size() > 4) {
            entry.otherInfo = std::string(fields[4]);
        }
    }
    return list;
}

std::vector<ItemContentStru> ItemGroupData::GetContentList(int id) const {
    const std::string& content = GetProperty("Content", id);
    const RowText row(id);
    return ParseContent(content, Where("Content", row));
}

float ItemGroupData::GetGroupLen(const std::vector<ItemContentStru>& list) const {
    if (list.empty()) {
        // The list does not carry its row id, so the message names only file and column.
        DataReport::Problem({FileName, {}, "Content"},
                            "a group without entries has no length; give every group at least one entry. "
                            "0 is used.");
        return 0.0f;
    }
    // The last entry decides, not the farthest: z values 10, 40 and 25 give 25, so the order of
    // entries matters.
    return list.back().pos.z;
}

// Parses the whole content on each call; with a list at hand, the other overload avoids that.
float ItemGroupData::GetGroupLen(int id) const { return GetGroupLen(GetContentList(id)); }
