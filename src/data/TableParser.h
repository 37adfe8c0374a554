// Reads the text of a comma-separated table into a flat map from "<column>_<row id>" to the cell.
//
// The text is split at every CR, so the LF of each CR LF stays at the start of the next line; a
// line whose first cell is empty or a lone LF is blank and skipped. Line 0 is the header. Row ids
// are trimmed, other cells are kept verbatim. Duplicate row ids, a column named twice and a data
// line with fewer cells than the header are errors that leave the table empty.
#pragma once

#include "data/DataProblem.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TableParser {
public:
    // Lets lookups use a string_view key without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    struct Result {
        Map cells;
        // Header cells 1 .. C-1, the names of the value columns.
        std::vector<std::string> columns;
        // Trimmed ids of the data rows, in file order.
        std::vector<std::string> rowIds;
        int dataRow = 0;
        // Errors and warnings; when loadFailed, cells and rowIds are empty and dataRow is 0.
        std::vector<DataProblem> problems;
        bool loadFailed = false;
    };

    static Result Parse(std::string_view text, std::string_view fileName);

    static std::string_view TrimId(std::string_view cell);
};
