/*
 * Loads a text table into a map keyed by column and row id, and answers typed lookups from it.
 * InitData replaces all load state at once; afterwards each typed read goes through GetProperty,
 * tests for the missing cell, and only then converts the text.
 */
#include "data/IData.h"

#include "data/DataReport.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <charconv>

// The longest int, -2147483648, takes 11 characters, so 12 are enough. to_chars writes no
// terminator, hence the stored length.
IData::RowText::RowText(int id) {
    const auto result = std::to_chars(digits, digits + sizeof(digits), id);
    length = static_cast<size_t>(result.ptr - digits);
}

// IsMissing compares addresses, so this one object must be returned by reference; a copy would
// pass for an ordinary empty cell.
const std::string& IData::MissingCell() {
    static const std::string missing;
    return missing;
}

void IData::InitData(std::string fileName) {
    FileName = std::move(fileName);
    // Old contents go before the load, so a missing resource cannot leave rows of the previous
    // table behind.
    DataTable = TableParser::Map{};
    columns_.clear();
    rowIds_.clear();
    loadProblems_.clear();
    const std::optional<std::string> text = engine::Resources::LoadText(FileName);
    hasResource_ = text.has_value();
    if (!text) {
        // An empty table has no rows, whatever an earlier load found.
        DataRow = 0;
        return;
    }
    TableParser::Result parsed = TableParser::Parse(*text, FileName);
    DataTable = std::move(parsed.cells);
    columns_ = std::move(parsed.columns);
    rowIds_ = std::move(parsed.rowIds);
    DataRow = parsed.dataRow;
    loadProblems_ = std::move(parsed.problems);
    // Only the first problem is printed; with three, the line ends in "(2 more problems in this
    // file)".
    if (!loadProblems_.empty()) {
        const DataProblem& first = loadProblems_.front();
        const std::string more = loadProblems_.size() > 1 ? fmt::format(" ({} more problems in this file)",
                                                                        loadProblems_.size() - 1)
                                                          : std::string();
        engine::Log::Info("{}: {}.{}{}", first.file, first.message,
                          parsed.loadFailed ? " The table was not loaded." : "", more);
    }
}

const std::string& IData::GetProperty(std::string_view name, int id) const {
    const RowText row(id);
    return GetProperty(name, row.view());
}

const std::string* IData::FindProperty(std::string_view name, std::string_view id) const {
    // Column "Score" and id "12" make the key "Score_12". The buffer is shared by lookups on this
    // table, even const ones, so they must not overlap.
    keyBuffer_.clear();
    keyBuffer_.append(name).append(1, '_').append(id);
    const auto it = DataTable.find(std::string_view(keyBuffer_));
    return it == DataTable.end() ? nullptr : &it->second;
}

const std::string& IData::GetProperty(std::string_view name, std::string_view id) const {
    if (const std::string* cell = FindProperty(name, id)) {
        return *cell;
    }
    DataReport::MissingCell(FileName, id, name);
    return MissingCell();
}

int IData::ReadInt(std::string_view column, int id) const {
    const std::string& cell = GetProperty(column, id);
    if (IsMissing(cell)) {
        return 0;
    }
    const RowText row(id);
    return ConvertTool::ToInt(cell, Where(column, row));
}

float IData::ReadFloat(std::string_view column, int id) const {
    const std::string& cell = GetProperty(column, id);
    if (IsMissing(cell)) {
        return 0.0f;
    }
    const RowText row(id);
    return ConvertTool::ToFloat(cell, Where(column, row));
}

bool IData::ReadBool(std::string_view column, int id) const {
    const std::string& cell = GetProperty(column, id);
    if (IsMissing(cell)) {
        return false;
    }
    const RowText row(id);
    return ConvertTool::ToBool(cell, Where(column, row));
}
