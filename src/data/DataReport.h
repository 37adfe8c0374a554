// Where the tables send what is wrong with a cell. Normally each problem becomes one log line;
// while a Collection is alive (the data checker holds one) problems are gathered instead, so the
// accessors the game uses are also the checker's readers.
#pragma once

#include "data/ConvertTool.h"
#include "data/DataProblem.h"

#include <string_view>
#include <vector>

class DataReport {
public:
    // Logs "<file>: row <row>, column <column>: <message>" (just the message when where is empty).
    static void Problem(const ConvertTool::Cell& where, std::string_view message);
    // A lookup of a cell the table does not have; logs the store's missing-cell line.
    static void MissingCell(std::string_view file, std::string_view id, std::string_view column);

    class Collection {
    public:
        Collection();
        ~Collection();
        Collection(const Collection&) = delete;
        Collection& operator=(const Collection&) = delete;

        std::vector<DataProblem>& Problems() { return problems_; }

    private:
        std::vector<DataProblem> problems_;
        Collection* previous_;
    };

private:
    static Collection*& Active();
};
