// One thing wrong with a shipped table, found while loading it or by the data checker.
#pragma once

#include <string>

struct DataProblem {
    // The table's resource name, for example "Data/LevelData".
    std::string file;
    // The row id as written in the file, "header" for the header line, "-" for the whole file.
    std::string row;
    // The column name, or "-" when the problem is not about one column.
    std::string column;
    // What is wrong and how to fix it.
    std::string message;
};
