// Any bytes as a comma-separated table: the parser must neither crash nor report rows it did not keep.
#include "data/TableParser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TableParser::Result result = TableParser::Parse(text, "FuzzTable");
    if (result.loadFailed && (!result.cells.empty() || result.dataRow != 0)) {
        std::abort();
    }
    if (static_cast<size_t>(result.dataRow) > result.rowIds.size() + 1) {
        std::abort();
    }
    return 0;
}
