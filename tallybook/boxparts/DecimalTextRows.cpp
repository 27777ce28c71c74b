#include "tallybook/boxparts/DecimalTextRows.h"

#include "common/TextRules.h"

#include <charconv>
#include <system_error>

namespace trevano::tallybook {
namespace {

template <typename T>
T ReadCell(const std::string& text) {
    T value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : T(0);
}

// A double's decimal text with up to fifteen significant digits ("7",
// "12.5"): how a count that a match raised is written back.
std::string DoubleText(double value) {
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    (void)ec;  // 64 characters hold every double at 15 digits
    return std::string(buffer, ptr);
}

}  // namespace

double DecimalCellValue(const std::string& text) { return ReadCell<double>(text); }
float DecimalCellSingle(const std::string& text) { return ReadCell<float>(text); }

void DecimalTextRows::Add(float quantity, float first, float second) {
    Row row{PlainDecimalText(quantity), PlainDecimalText(first), PlainDecimalText(second)};
    index_.Note({DecimalCellSingle(row[1]), DecimalCellSingle(row[2])}, rows_.size());
    rows_.push_back(std::move(row));
}

void DecimalTextRows::Enter(float quantity, float first, float second) {
    const std::ptrdiff_t match = index_.Find({first, second});
    if (match < 0) {
        Add(quantity, first, second);
        return;
    }
    std::string& count = rows_[static_cast<std::size_t>(match)][0];
    count = DoubleText(DecimalCellValue(count) + static_cast<double>(quantity));
}

}  // namespace trevano::tallybook
