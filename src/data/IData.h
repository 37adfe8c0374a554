// Base of every game table: loads a comma-separated text resource once and answers lookups by
// column name and row id. Table classes add typed accessors on top of GetProperty.
#pragma once

#include "data/ConvertTool.h"
#include "data/DataProblem.h"
#include "data/TableParser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IData {
public:
    virtual ~IData() = default;
    IData(const IData&) = delete;
    IData& operator=(const IData&) = delete;

    // Replaces the whole table by the resource fileName. A missing resource leaves an empty table;
    // a broken file (duplicate ids, a column named twice, a short line) too, with one log line.
    void InitData(std::string fileName);

    int GetDataRow() const { return DataRow; }

    // The cell as text, through the virtual slot so a table can remap ids (the character table
    // does). The reference stays valid until the table is loaded again.
    virtual const std::string& GetProperty(std::string_view name, int id) const;
    // The cell of column name in row id, or the empty text (and a log line) when there is none.
    virtual const std::string& GetProperty(std::string_view name, std::string_view id) const;

    // Does nothing: calling it on Instance() makes the table load now rather than on first use.
    void JustInit() const {}

    // The same lookup without the log line: nothing when the table has no such cell.
    const std::string* FindProperty(std::string_view name, std::string_view id) const;
    // True for the text GetProperty answers when the cell does not exist (not for an empty cell).
    static bool IsMissing(const std::string& cell) { return &cell == &MissingCell(); }

    const std::string& GetFileName() const { return FileName; }
    const std::vector<std::string>& GetColumns() const { return columns_; }
    const std::vector<std::string>& GetRowIds() const { return rowIds_; }
    bool HasResource() const { return hasResource_; }
    const std::vector<DataProblem>& GetLoadProblems() const { return loadProblems_; }

protected:
    IData() = default;

    // Typed reads of one cell. A missing cell logs the missing-cell line and reads as 0 / false /
    // nothing; a malformed one logs where it is and reads the same.
    const std::string& ReadText(std::string_view column, int id) const { return GetProperty(column, id); }
    int ReadInt(std::string_view column, int id) const;
    float ReadFloat(std::string_view column, int id) const;
    bool ReadBool(std::string_view column, int id) const;
    template <typename E>
    E ReadEnum(std::string_view column, int id) const {
        const std::string& cell = GetProperty(column, id);
        if (IsMissing(cell)) {
            return static_cast<E>(0);
        }
        const RowText row(id);
        return ConvertTool::ToEnum<E>(cell, Where(column, row));
    }
    template <typename T>
    std::optional<std::vector<T>> ReadList(std::string_view column, int id, char split) const {
        const std::string& cell = GetProperty(column, id);
        const RowText row(id);
        return ConvertTool::StringToAnyTypeArray<T>(cell, split, Where(column, row));
    }

    // An id written in decimal without allocating.
    struct RowText {
        explicit RowText(int id);
        std::string_view view() const { return {digits, length}; }
        char digits[12];
        size_t length;
    };
    ConvertTool::Cell Where(std::string_view column, const RowText& row) const {
        return {FileName, row.view(), column};
    }

    TableParser::Map DataTable;
    std::string FileName;
    int DataRow = 0;

private:
    static const std::string& MissingCell();

    std::vector<std::string> columns_;
    std::vector<std::string> rowIds_;
    std::vector<DataProblem> loadProblems_;
    bool hasResource_ = false;
    // Lookups compose "<column>_<id>" here so a warm table answers without allocating.
    mutable std::string keyBuffer_;
};
