#pragma once
// What the printed pages of Boxdesk (the cut list and the elevation) share
// in their headings: the centred job name's column and record fields printed
// whole.

#include "common/CabinetRecord.h"

#include <string>
#include <string_view>

namespace trevano {

// The tab column of a centred job name: (84 - length) / 2, a half going to
// the even neighbour (length 25 prints from column 30, 23 and 24 from 30, 15
// from 34, an empty name at 42); never left of column 1.
int CentredJobNameColumn(int length);

// A fixed-width record field printed whole, padding included, as UTF-8;
// bytes the record never had (zeros) print as blanks.
std::string PrintedFieldText(std::string_view bytes);
template <std::size_t N>
std::string PrintedField(const FixedText<N>& field) {
    return PrintedFieldText(std::string_view(field.data(), N));
}

}  // namespace trevano
