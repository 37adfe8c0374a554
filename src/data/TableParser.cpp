/*
 * Turns table text into cells keyed by column and row id in a single pass: split into lines, read
 * the header, then check and store each data row. Errors and warnings gather in the same problems
 * list, and parsing goes on after an error so that one load reports as many as it can. Only at the
 * end does a failure empty the cells and row ids. The intermediate lines, cells and ids are views
 * into the caller's text, while everything in the Result is an owned copy.
 */
#include "data/TableParser.h"

#include <fmt/format.h>

#include <unordered_set>

namespace {

// N commas give N + 1 cells, so even an empty line yields one empty cell and callers may read
// cells[0] unchecked. "3,a,,b" becomes "3", "a", "" and "b". There is no quoting: a comma always
// separates.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// Text that ends in CR LF leaves a last line holding just the LF, which this catches. The match is
// exact, so a first cell of spaces does not count as blank.
bool IsBlankFirstCell(std::string_view cell) { return cell.empty() || cell == "\n"; }

}  // namespace

// Narrows the view without copying, so the result lives only as long as the text behind cell. A
// cell of nothing but whitespace becomes empty.
std::string_view TableParser::TrimId(std::string_view cell) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!cell.empty() && isSpace(cell.front())) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && isSpace(cell.back())) {
        cell.remove_suffix(1);
    }
    return cell;
}

TableParser::Result TableParser::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    const std::string file(fileName);
    // Records an error and marks the load as failed without stopping the parse; callers skip the
    // bad row themselves.
    const auto fail = [&](std::string row, std::string column, std::string message) {
        result.problems.push_back({file, std::move(row), std::move(column), std::move(message)});
        result.loadFailed = true;
    };
    bool reportedLineFeed = false;
    // Reports only the first stray line feed, since a file saved with the wrong line ends would
    // otherwise repeat the warning on many rows. It leaves loadFailed alone, so the table still
    // loads.
    const auto warnLineFeed = [&](size_t lineNumber, std::string row) {
        if (reportedLineFeed) {
            return;
        }
        reportedLineFeed = true;
        result.problems.push_back(
            {file, std::move(row), "-",
             fmt::format("line {} holds a line feed without a carriage return, so lines run together; "
                         "save the file with CR LF line ends",
                         lineNumber)});
    };

    // The remainder after the last CR is always pushed, even when empty, so lines[0] exists for
    // empty text as well.
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t cr = text.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, cr - start));
        start = cr + 1;
    }

    const std::vector<std::string_view> header = SplitCells(lines[0]);
    const size_t columnCount = header.size();
    // No line comes before the header, so an LF anywhere in it is stray.
    if (lines[0].find('\n') != std::string_view::npos) {
        warnLineFeed(1, "header");
    }
    // Counting starts at 1 because the first header cell heads the id column and never becomes
    // part of a key. Names are compared untrimmed, so "A" and " A" are different columns.
    std::unordered_set<std::string_view> seenColumns;
    for (size_t j = 1; j < columnCount; ++j) {
        if (!seenColumns.insert(header[j]).second) {
            fail("header", std::string(header[j]),
                 fmt::format("line 1 names column {} twice; rename or remove one of them", header[j]));
        }
        result.columns.emplace_back(header[j]);
    }

    // Starts from every line but the header and drops by one for each blank line.
    // "id,A\r\n1,x\r\n" splits into three lines, so the count starts at 2 and the closing lone LF
    // brings it to 1.
    result.dataRow = static_cast<int>(lines.size()) - 1;
    std::unordered_map<std::string_view, size_t> lineOfId;
    for (size_t r = 1; r < lines.size(); ++r) {
        const size_t lineNumber = r + 1;
        const std::vector<std::string_view> cells = SplitCells(lines[r]);
        if (IsBlankFirstCell(cells[0])) {
            --result.dataRow;
            continue;
        }
        const std::string_view id = TrimId(cells[0]);
        const std::string idText(id);
        // Only short rows are errors. Surplus cells are accepted but never stored, because the
        // storing loop stops at columnCount.
        if (cells.size() < columnCount) {
            fail(idText, "-",
                 fmt::format("line {} (row {}) has {} cells but the header names {} columns; add the "
                             "missing cells (an empty cell still needs its comma)",
                             lineNumber, id, cells.size(), columnCount));
            continue;
        }
        // The first line with an id owns it, and its number is kept for the message. A row
        // rejected above as too short never gets here, so it does not claim its id.
        if (const auto [it, inserted] = lineOfId.emplace(id, lineNumber); !inserted) {
            fail(idText, "-",
                 fmt::format("line {} repeats row id {} of line {}; give every row its own id", lineNumber,
                             id, it->second));
            continue;
        }
        // The LF that ends the previous line belongs at the front of cell 0; one anywhere else
        // means lines that ended in LF alone were glued together.
        const std::string_view firstCell = cells[0].substr(cells[0].starts_with('\n') ? 1 : 0);
        bool hasStrayLineFeed = firstCell.find('\n') != std::string_view::npos;
        for (size_t j = 1; j < cells.size() && !hasStrayLineFeed; ++j) {
            hasStrayLineFeed = cells[j].find('\n') != std::string_view::npos;
        }
        if (hasStrayLineFeed) {
            warnLineFeed(lineNumber, idText);
        }
        result.rowIds.push_back(idText);
        for (size_t j = 1; j < columnCount; ++j) {
            std::string key;
            key.reserve(header[j].size() + 1 + id.size());
            // Column "ItemType" and row id "2" give the key "ItemType_2".
            key.append(header[j]).append(1, '_').append(id);
            result.cells.insert_or_assign(std::move(key), std::string(cells[j]));
        }
    }

    // A failed table is emptied rather than left half filled; columns and problems stay available
    // to the caller.
    if (result.loadFailed) {
        result.cells.clear();
        result.rowIds.clear();
        result.dataRow = 0;
    }
    return result;
}
