#pragma once
// The single-byte code page of the record files' text fields:
// Windows-1252, converted to and from the UTF-8 text that the screens show.

#include <string>
#include <string_view>

namespace trevano {

// Every byte becomes one character: 0x80-0x9F as Windows-1252 defines them
// (0x80 the euro sign), the five bytes it leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) as the control characters U+0081 and so on, the others as
// Latin-1. Zero bytes stay zero bytes. Windows1252ToUtf8 followed by
// Utf8ToWindows1252 gives back the same bytes.
std::string Windows1252ToUtf8(std::string_view bytes);

// Each character that Windows-1252 holds becomes its byte; a character it
// does not hold, and each byte of a malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace trevano
