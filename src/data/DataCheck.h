// Checks every shipped table: files that do not load, cells that do not convert (numbers,
// booleans, enumeration names) and references between tables that point nowhere (levels to roads,
// item groups and characters, rewards, missions), plus the row numbering the game relies on.
#pragma once

#include "data/DataProblem.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class DataCheck {
public:
    // Points the resources at assetsRoot, reloads every table and returns every problem found;
    // an empty list means the tables are sound.
    static std::vector<DataProblem> Run(const std::filesystem::path& assetsRoot);

    // "<file>: row <id>, column <name>: <message>"
    static std::string FormatProblem(const DataProblem& problem);
    // One problem per line.
    static void PrintProblems(const std::vector<DataProblem>& problems, std::ostream& out);
};
