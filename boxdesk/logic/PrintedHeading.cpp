/*
 * Places a centred job name's tab column and prints record field bytes as UTF-8.
 */
#include "PrintedHeading.h"

#include "common/CodePage.h"

#include <algorithm>
#include <cmath>

namespace trevano {

int CentredJobNameColumn(int length) {
    // Length 25 gives 29.5, rounded to the even 30; length 23 gives 30.5, also rounded to 30.
    const int column = static_cast<int>(std::nearbyint((84.0 - length) / 2.0));
    return std::max(1, column);
}

std::string PrintedFieldText(std::string_view bytes) {
    std::string text(bytes);
    for (char& c : text)
        if (c == '\0') c = ' ';
    return Windows1252ToUtf8(text);
}

}  // namespace trevano
