/*
 * Routes each reported table problem to one of two places: the innermost live Collection, or the
 * log when none is alive. Active holds the shared pointer that Collection's constructor and
 * destructor switch, and Problem and MissingCell read it on every call.
 */
#include "data/DataReport.h"

#include "engine/Log.h"

namespace {
std::string_view OrDash(std::string_view part) { return part.empty() ? std::string_view("-") : part; }
}  // namespace

DataReport::Collection*& DataReport::Active() {
    static Collection* active = nullptr;
    return active;
}

// Remembers the collection that was active before, so collections can nest; while an inner one
// lives, the outer one receives nothing.
DataReport::Collection::Collection() : previous_(Active()) { Active() = this; }

// Must run in reverse order of construction, or Active would point at a destroyed collection.
DataReport::Collection::~Collection() { Active() = previous_; }

void DataReport::Problem(const ConvertTool::Cell& where, std::string_view message) {
    if (Collection* collection = Active()) {
        collection->Problems().push_back({std::string(OrDash(where.file)), std::string(OrDash(where.row)),
                                          std::string(OrDash(where.column)), std::string(message)});
        return;
    }
    if (where.file.empty() && where.row.empty() && where.column.empty()) {
        engine::Log::Info("{}", message);
        return;
    }
    engine::Log::Info("{}: row {}, column {}: {}", OrDash(where.file), OrDash(where.row),
                      OrDash(where.column), message);
}

void DataReport::MissingCell(std::string_view file, std::string_view id, std::string_view column) {
    if (Collection* collection = Active()) {
        collection->Problems().push_back(
            {std::string(file), std::string(id), std::string(column),
             "the table has no such cell; add the column to the header or the row to the file"});
        return;
    }
    engine::Log::Info(
        "<color=yellow>This File : {} key : {} and {} is missing! Please Check Data File.</color>", file, id,
        column);
}
