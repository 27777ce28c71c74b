#pragma once
// A cut list in short: the quantity and item name of each line ("2 Ends"),
// "" for an empty line; enough to see which lines a cabinet lists.

#include <string>
#include <vector>

namespace trevano::testing {

inline std::vector<std::string> CutlistSummary(const std::vector<std::string>& lines) {
    std::vector<std::string> summary;
    for (const std::string& line : lines) {
        if (line.empty()) {
            summary.emplace_back();
            continue;
        }
        std::string quantity = line.substr(7, 10);
        quantity.erase(quantity.find_last_not_of(' ') + 1);
        summary.push_back(quantity + " " + line.substr(55));
    }
    return summary;
}

}  // namespace trevano::testing
