// The record's layout pinned byte by byte: a table of every field written out
// by hand (name, offset, width, type), checked against the bytes the codec
// writes and reads. Two fields of the same width exchanged in the codec's
// field table put each one's bytes where the other belongs, and fail here.

#include "common/CabinetRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>

namespace trevano {
namespace {

// The three ways a field is stored: as characters, as a 4-byte single, or as a 2-byte integer.
enum class Kind { Text, Single, Integer };

// One row of the hand-written table: offset counts bytes from the start of the record, and width
// is the number of bytes the field takes there.
struct Layout {
    const char* name;
    std::size_t offset;
    std::size_t width;
    Kind kind;
};

// Every field of the 511-byte record, in file order.
constexpr Layout kRecordLayout[] = {
    {"CompanyName",               0,  25, Kind::Text},
    {"JobName",                  25,  25, Kind::Text},
    {"Reserved8",                50,   8, Kind::Text},
    {"Orientation",              58,   1, Kind::Text},
    {"CabinetType",              59,   5, Kind::Text},
    {"Reserved1",                64,   1, Kind::Text},
    {"CabinetHeight",            65,   4, Kind::Single},
    {"CabinetDepth",             69,   4, Kind::Single},
    {"CabinetLength",            73,   4, Kind::Single},
    {"NailerHeight",             77,   4, Kind::Single},
    {"KickHeight",               81,   4, Kind::Single},
    {"KickDepth",                85,   4, Kind::Single},
    {"BackConstruction",         89,   2, Kind::Integer},
    {"FloorDado",                91,   4, Kind::Single},
    {"NailerDado",               95,   4, Kind::Single},
    {"EndDado",                  99,   4, Kind::Single},
    {"EndThickness",            103,   4, Kind::Single},
    {"FloorThickness",          107,   4, Kind::Single},
    {"NailerThickness",         111,   4, Kind::Single},
    {"PartitionThickness",      115,   4, Kind::Single},
    {"BackThickness",           119,   4, Kind::Single},
    {"TopRailHeight",           123,   4, Kind::Single},
    {"RailHeight",              127,   4, Kind::Single},
    {"ShelfClipClearance",      131,   4, Kind::Single},
    {"ShelfFrontClearance",     135,   4, Kind::Single},
    {"DoorOverlayEnds",         139,   4, Kind::Single},
    {"DoorOverlayTop",          143,   4, Kind::Single},
    {"DoubleDoorSpacing",       147,   4, Kind::Single},
    {"FrontOverlayTop",         151,   4, Kind::Single},
    {"FrontOverlayBottom",      155,   4, Kind::Single},
    {"FrontVerticalSpacing",    159,   4, Kind::Single},
    {"DrawerOpeningHeight",     163,   4, Kind::Single},
    {"BottomOpeningHeight",     167,   4, Kind::Single},
    {"ReservedSingle",          171,   4, Kind::Single},
    {"RemainingDrawers",        175,   2, Kind::Integer},
    {"DrawerSideClearance",     177,   4, Kind::Single},
    {"DrawerHeightClearance",   181,   4, Kind::Single},
    {"DrawerBoxDepth",          185,   4, Kind::Single},
    {"DovetailDepth",           189,   4, Kind::Single},
    {"DrawerBoxConstruction",   193,   2, Kind::Integer},
    {"DrawerMaterialThickness", 195,   4, Kind::Single},
    {"DrawerBottomThickness",   199,   4, Kind::Single},
    {"OHCabinetDepth",          203,   4, Kind::Single},
    {"OHCabinetHeight",         207,   4, Kind::Single},
    {"OHBackConstruction",      211,   2, Kind::Integer},
    {"OHEndDado",               213,   4, Kind::Single},
    {"OHUpperNailerDado",       217,   4, Kind::Single},
    {"OHBackThickness",         221,   4, Kind::Single},
    {"OHTopThickness",          225,   4, Kind::Single},
    {"OHBottomThickness",       229,   4, Kind::Single},
    {"OHEndThickness",          233,   4, Kind::Single},
    {"OHShelfFrontClearance",   237,   4, Kind::Single},
    {"OHUpperNailerHeight",     241,   4, Kind::Single},
    {"OHLowerNailerHeight",     245,   4, Kind::Single},
    {"OHDoorOverlayBottom",     249,   4, Kind::Single},
    {"OHDoorOverlayTop",        253,   4, Kind::Single},
    {"OHDoorOverlayEnds",       257,   4, Kind::Single},
    {"OHDoubleDoorSpacing",     261,   4, Kind::Single},
    {"SinkBox",                 265,   1, Kind::Text},
    {"Units",                   266,   1, Kind::Text},
    {"TopRailWidth",            267,   4, Kind::Single},
    {"RailWidth",               271,   4, Kind::Single},
    {"TopSupportWidth",         275,   4, Kind::Single},
    {"BaseShelves",             279,   1, Kind::Text},
    {"OHShelves",               280,   1, Kind::Text},
    {"CabinetNotes",            281, 150, Kind::Text},
    {"OHDoorCount",             431,   2, Kind::Integer},
    {"OHLowerNailerDado",       433,   4, Kind::Single},
    {"MicrowaveOpening",        437,   4, Kind::Single},
    {"ShelfMaxOpening",         441,   4, Kind::Single},
    {"ShelfSpacing",            445,   4, Kind::Single},
    {"DrawerDadoDepth",         449,   4, Kind::Single},
    {"CabinetID",               453,  12, Kind::Text},
    {"DoorHeight",              465,   4, Kind::Single},
    {"DoorWidth",               469,   4, Kind::Single},
    {"FrontHeight",             473,   4, Kind::Single},
    {"MiddleFrontHeight",       477,   4, Kind::Single},
    {"BottomFrontHeight",       481,   4, Kind::Single},
    {"FrontWidth",              485,   4, Kind::Single},
    {"FullTop",                 489,   1, Kind::Text},
    {"KickExtension",           490,   4, Kind::Single},
    {"KickExtensionSide",       494,   1, Kind::Text},
    {"DoorEdging",              495,   4, Kind::Single},
    {"FrontEdging",             499,   4, Kind::Single},
    {"BoxEdging",               503,   4, Kind::Single},
    {"DoorOverlayBottom",       507,   4, Kind::Single},
};

// The record's members by name (what the codec's table says of them is not
// used here: only which member a name means).
struct Member {
    // The kind that the member's C++ type implies: a FixedText is Text, a float is Single and an
    // int16_t is Integer.
    Kind kind;
    // Bytes the member holds in memory, checked against the table's width for each field.
    std::size_t size;
    std::function<void(CabinetRecord&, std::uint8_t)> fill;  // byte i of its value: seed + i
    std::function<std::string(const CabinetRecord&)> bytes;  // its value, little-endian
    std::function<double(const CabinetRecord&)> number;      // a Single's or Integer's value
};

// Accessors for a FixedText member, reached through the pointer-to-member m, so one template
// serves every text field of any length N.
template <std::size_t N>
Member MemberOf(FixedText<N> CabinetRecord::*m) {
    return {Kind::Text, N,
            [m](CabinetRecord& r, std::uint8_t seed) {
                // Each character gets seed + i, converted to char; the same sum cut to a byte is
                // what the test expects on file.
                for (std::size_t i = 0; i < N; ++i) (r.*m)[i] = static_cast<char>(seed + i);
            },
            [m](const CabinetRecord& r) { return std::string((r.*m).begin(), (r.*m).end()); },
            [](const CabinetRecord&) { return 0.0; }};
}
// Accessors for a numeric member, built on its raw bits so that a fill or a read never goes
// through arithmetic that could change them.
template <typename Number>
Member MemberOf(Number CabinetRecord::*m) {
    // Only the two number types the record uses compile, and Bits then has their exact size, as
    // std::bit_cast requires.
    static_assert(std::is_same_v<Number, float> || std::is_same_v<Number, std::int16_t>);
    using Bits = std::conditional_t<sizeof(Number) == 4, std::uint32_t, std::uint16_t>;
    return {std::is_same_v<Number, float> ? Kind::Single : Kind::Integer, sizeof(Number),
            [m](CabinetRecord& r, std::uint8_t seed) {
                // Builds the value little-endian from seed, seed+1 and so on: seed 0x42 gives bits
                // 0x45444342 for a Single and 0x4342 for an Integer.
                Bits bits = 0;
                for (std::size_t i = 0; i < sizeof(Bits); ++i) bits |= static_cast<Bits>(static_cast<std::uint8_t>(seed + i)) << (8 * i);
                // The bits go into the member whatever number they make, so the tests compare
                // bytes and never this value.
                r.*m = std::bit_cast<Number>(bits);
            },
            [m](const CabinetRecord& r) {
                // Turns the member back into its bits and emits them least significant byte first,
                // the order the file uses.
                const auto bits = std::bit_cast<Bits>(r.*m);
                std::string out;
                // The cast to char keeps only the low byte of each shift.
                for (std::size_t i = 0; i < sizeof(Bits); ++i) out += static_cast<char>(bits >> (8 * i));
                return out;
            },
            [m](const CabinetRecord& r) { return static_cast<double>(r.*m); }};
}

// Maps each record member's name to its accessors, built on the first call and shared by all three
// tests.
const std::map<std::string, Member>& Members() {
    // A function-local static, which C++ initialises once, even when the first calls run
    // concurrently.
    static const std::map<std::string, Member> members = [] {
        std::map<std::string, Member> m;
// The record's field list invokes this once per field; only the name is used, stringized for the
// key and placed after &CabinetRecord:: to form the pointer.
#define TREVANO_MEMBER(num, off, width, kind, name) m.emplace(#name, MemberOf(&CabinetRecord::name));
        TREVANO_CABINET_RECORD_FIELDS(TREVANO_MEMBER)
#undef TREVANO_MEMBER
        return m;
    }();
    return members;
}

// The width a kind forces is 4 for a Single and 2 for an Integer; a Text field has no fixed width,
// so its own width is returned.
std::size_t SizeOf(Kind kind, std::size_t width) {
    return kind == Kind::Single ? 4 : kind == Kind::Integer ? 2 : width;
}

// Checks the table itself: no gap or overlap, widths that fit their kinds, and an end that matches
// the record size.
TEST(RecordLayout, TheTableCoversTheRecordFieldAfterField) {
    std::size_t next = 0;
    std::set<std::string> names;
    for (const Layout& f : kRecordLayout) {
        // Each field must start where the one before it ended: CompanyName ends at 0 + 25, so
        // JobName must start at 25.
        EXPECT_EQ(f.offset, next) << f.name;
        // For a Text field this holds trivially; for the others it catches a width that does not
        // fit the kind.
        EXPECT_EQ(f.width, SizeOf(f.kind, f.width)) << f.name;
        names.insert(f.name);
        next = f.offset + f.width;
    }
    // The last row, DoorOverlayBottom, ends at 507 + 4 = 511.
    EXPECT_EQ(next, kCabinetRecordSize);
    std::set<std::string> members;
    for (const auto& [name, member] : Members()) members.insert(name);
    // The names must match the record's members exactly, so a member missing from the table and a
    // table name the record lacks both fail.
    EXPECT_EQ(names, members);
}

// Each field alone, filled with bytes of its own, lands at its offset and
// nowhere else, in its width and type; and those bytes read back into it.
TEST(RecordLayout, EveryFieldIsWrittenAndReadAtItsOwnBytes) {
    for (const Layout& f : kRecordLayout) {
        SCOPED_TRACE(f.name);
        const auto it = Members().find(f.name);
        // An ASSERT ends the whole test at the first name the record lacks, rather than
        // dereferencing end().
        ASSERT_NE(it, Members().end());
        const Member& member = it->second;
        EXPECT_EQ(member.size, f.width);

        // Seeds vary with the offset so that neighbouring fields get different bytes: offset 0
        // gets 0x41, offset 25 gets 0x5A, and offset 65 wraps to 0x42.
        const auto seed = static_cast<std::uint8_t>(0x41 + f.offset % 64);
        // Every other member is value-initialised to zero, so matching an all-zero expected buffer
        // also requires each zeroed field to encode as zero bytes.
        CabinetRecord alone{};
        member.fill(alone, seed);
        const RecordBytes written = EncodeCabinetRecord(alone);
        RecordBytes expected{};
        // The field's bytes belong at offset through offset + width - 1; a field written at
        // another field's offset, or with its bytes in another order, differs here.
        for (std::size_t i = 0; i < f.width; ++i) expected[f.offset + i] = static_cast<std::uint8_t>(seed + i);
        EXPECT_EQ(written, expected);

        // Decoding the expected bytes must put exactly those bytes back into this member.
        const CabinetRecord read = DecodeCabinetRecord(expected);
        EXPECT_EQ(member.bytes(read), std::string(expected.begin() + f.offset, expected.begin() + f.offset + f.width));
        // Re-encoding the decoded record shows that the read filled no other member, since any
        // such member would add non-zero bytes.
        EXPECT_EQ(EncodeCabinetRecord(read), expected);
    }
}

// Each field's type as the codec reads it: a Single holds 1.5 from the bytes
// 00 00 C0 3F, an Integer -2 from FE FF, a text field its characters.
TEST(RecordLayout, EachFieldReadsAsItsType) {
    for (const Layout& f : kRecordLayout) {
        SCOPED_TRACE(f.name);
        // at() rather than find(): the first test already checks every name, and a missing one
        // here throws, which fails the test.
        const Member& member = Members().at(f.name);
        // The member's kind follows from its C++ type, so this checks the table against the
        // record's declarations.
        EXPECT_EQ(member.kind, f.kind);
        // The single's bytes need an explicit length of 4 because they start with zero bytes; the
        // integer's two bytes contain no zero, so they are read up to the terminator.
        const std::string onFile = f.kind == Kind::Single    ? std::string("\x00\x00\xC0\x3F", 4)
                                   : f.kind == Kind::Integer ? std::string("\xFE\xFF")
                                                             : std::string(f.width, 'K');
        RecordBytes bytes{};
        // Only this field's bytes are set, and the rest of the record stays zero.
        std::copy(onFile.begin(), onFile.end(), bytes.begin() + f.offset);
        const CabinetRecord read = DecodeCabinetRecord(bytes);
        if (f.kind != Kind::Text) {
            // Both 1.5 and -2 are exact as a single and as a double, so an exact comparison is
            // sound here.
            EXPECT_EQ(member.number(read), f.kind == Kind::Single ? 1.5 : -2.0);
        }
        // The bytes read back must equal those placed on file, for text and for numbers alike.
        EXPECT_EQ(member.bytes(read), onFile);
    }
}

}  // namespace
}  // namespace trevano
