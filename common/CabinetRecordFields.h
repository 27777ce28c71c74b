/*
 * Declares the cabinet record from one X-macro table that gives each field's number, byte offset,
 * width, kind and name in file order. Each user passes its own macro to
 * TREVANO_CABINET_RECORD_FIELDS to expand the rows: here into the struct's members, with TEXT as
 * fixed character arrays, SINGLE as float and INTEGER as 16-bit integers, and into a list of
 * pointers to every float member. The offsets are written out in the table, so adding or resizing
 * a field means shifting every later offset; the codec's compile-time check fails the build on any
 * mismatch.
 */
#pragma once
// One cabinet, or the shop standards, in the 511-byte layout shared by the
// whole suite (saved *.cbe files and KELOSTDS.DAT). The field table below is
// the one place that knows the order, offsets and widths; the codec, the
// tests and the editors all walk it.

#include <array>
#include <cstdint>

namespace trevano {

// X(number, offset, width, kind, name): every field in file order.
#define TREVANO_CABINET_RECORD_FIELDS(X) \
    X( 1,   0,  25, TEXT, CompanyName) \
    X( 2,  25,  25, TEXT, JobName) \
    X( 3,  50,   8, TEXT, Reserved8) \
    X( 4,  58,   1, TEXT, Orientation) \
    X( 5,  59,   5, TEXT, CabinetType) \
    X( 6,  64,   1, TEXT, Reserved1) \
    X( 7,  65,   4, SINGLE, CabinetHeight) \
    X( 8,  69,   4, SINGLE, CabinetDepth) \
    X( 9,  73,   4, SINGLE, CabinetLength) \
    X(10,  77,   4, SINGLE, NailerHeight) \
    X(11,  81,   4, SINGLE, KickHeight) \
    X(12,  85,   4, SINGLE, KickDepth) \
    X(13,  89,   2, INTEGER, BackConstruction) \
    X(14,  91,   4, SINGLE, FloorDado) \
    X(15,  95,   4, SINGLE, NailerDado) \
    X(16,  99,   4, SINGLE, EndDado) \
    X(17, 103,   4, SINGLE, EndThickness) \
    X(18, 107,   4, SINGLE, FloorThickness) \
    X(19, 111,   4, SINGLE, NailerThickness) \
    X(20, 115,   4, SINGLE, PartitionThickness) \
    X(21, 119,   4, SINGLE, BackThickness) \
    X(22, 123,   4, SINGLE, TopRailHeight) \
    X(23, 127,   4, SINGLE, RailHeight) \
    X(24, 131,   4, SINGLE, ShelfClipClearance) \
    X(25, 135,   4, SINGLE, ShelfFrontClearance) \
    X(26, 139,   4, SINGLE, DoorOverlayEnds) \
    X(27, 143,   4, SINGLE, DoorOverlayTop) \
    X(28, 147,   4, SINGLE, DoubleDoorSpacing) \
    X(29, 151,   4, SINGLE, FrontOverlayTop) \
    X(30, 155,   4, SINGLE, FrontOverlayBottom) \
    X(31, 159,   4, SINGLE, FrontVerticalSpacing) \
    X(32, 163,   4, SINGLE, DrawerOpeningHeight) \
    X(33, 167,   4, SINGLE, BottomOpeningHeight) \
    X(34, 171,   4, SINGLE, ReservedSingle) \
    X(35, 175,   2, INTEGER, RemainingDrawers) \
    X(36, 177,   4, SINGLE, DrawerSideClearance) \
    X(37, 181,   4, SINGLE, DrawerHeightClearance) \
    X(38, 185,   4, SINGLE, DrawerBoxDepth) \
    X(39, 189,   4, SINGLE, DovetailDepth) \
    X(40, 193,   2, INTEGER, DrawerBoxConstruction) \
    X(41, 195,   4, SINGLE, DrawerMaterialThickness) \
    X(42, 199,   4, SINGLE, DrawerBottomThickness) \
    X(43, 203,   4, SINGLE, OHCabinetDepth) \
    X(44, 207,   4, SINGLE, OHCabinetHeight) \
    X(45, 211,   2, INTEGER, OHBackConstruction) \
    X(46, 213,   4, SINGLE, OHEndDado) \
    X(47, 217,   4, SINGLE, OHUpperNailerDado) \
    X(48, 221,   4, SINGLE, OHBackThickness) \
    X(49, 225,   4, SINGLE, OHTopThickness) \
    X(50, 229,   4, SINGLE, OHBottomThickness) \
    X(51, 233,   4, SINGLE, OHEndThickness) \
    X(52, 237,   4, SINGLE, OHShelfFrontClearance) \
    X(53, 241,   4, SINGLE, OHUpperNailerHeight) \
    X(54, 245,   4, SINGLE, OHLowerNailerHeight) \
    X(55, 249,   4, SINGLE, OHDoorOverlayBottom) \
    X(56, 253,   4, SINGLE, OHDoorOverlayTop) \
    X(57, 257,   4, SINGLE, OHDoorOverlayEnds) \
    X(58, 261,   4, SINGLE, OHDoubleDoorSpacing) \
    X(59, 265,   1, TEXT, SinkBox) \
    X(60, 266,   1, TEXT, Units) \
    X(61, 267,   4, SINGLE, TopRailWidth) \
    X(62, 271,   4, SINGLE, RailWidth) \
    X(63, 275,   4, SINGLE, TopSupportWidth) \
    X(64, 279,   1, TEXT, BaseShelves) \
    X(65, 280,   1, TEXT, OHShelves) \
    X(66, 281, 150, TEXT, CabinetNotes) \
    X(67, 431,   2, INTEGER, OHDoorCount) \
    X(68, 433,   4, SINGLE, OHLowerNailerDado) \
    X(69, 437,   4, SINGLE, MicrowaveOpening) \
    X(70, 441,   4, SINGLE, ShelfMaxOpening) \
    X(71, 445,   4, SINGLE, ShelfSpacing) \
    X(72, 449,   4, SINGLE, DrawerDadoDepth) \
    X(73, 453,  12, TEXT, CabinetID) \
    X(74, 465,   4, SINGLE, DoorHeight) \
    X(75, 469,   4, SINGLE, DoorWidth) \
    X(76, 473,   4, SINGLE, FrontHeight) \
    X(77, 477,   4, SINGLE, MiddleFrontHeight) \
    X(78, 481,   4, SINGLE, BottomFrontHeight) \
    X(79, 485,   4, SINGLE, FrontWidth) \
    X(80, 489,   1, TEXT, FullTop) \
    X(81, 490,   4, SINGLE, KickExtension) \
    X(82, 494,   1, TEXT, KickExtensionSide) \
    X(83, 495,   4, SINGLE, DoorEdging) \
    X(84, 499,   4, SINGLE, FrontEdging) \
    X(85, 503,   4, SINGLE, BoxEdging) \
    X(86, 507,   4, SINGLE, DoorOverlayBottom)

// Holds plain chars with no terminator: all N bytes are the text, padding included.
template <std::size_t N>
using FixedText = std::array<char, N>;  // raw single-byte characters, as on file

// The kind column is pasted onto TREVANO_FIELD_TYPE_ to choose the member type, so TEXT, SINGLE
// and INTEGER are the only kinds that compile; the width sizes only text.
#define TREVANO_FIELD_TYPE_TEXT(w) FixedText<w>
#define TREVANO_FIELD_TYPE_SINGLE(w) float
#define TREVANO_FIELD_TYPE_INTEGER(w) std::int16_t

// The members follow file order, but sizeof(CabinetRecord) is not tied to 511: the file bytes come
// from the codec's field-by-field copy, not from the struct's memory.
struct CabinetRecord {
// Every member is value-initialised: texts all zero bytes, numbers 0. That is why trimming also
// treats NUL as a blank.
#define TREVANO_DECLARE_FIELD(num, off, width, kind, name) TREVANO_FIELD_TYPE_##kind(width) name{};
    TREVANO_CABINET_RECORD_FIELDS(TREVANO_DECLARE_FIELD)
#undef TREVANO_DECLARE_FIELD
};

// Every single-precision field, in file order.
using CabinetSingleField = float CabinetRecord::*;
// TEXT and INTEGER rows expand to nothing and SINGLE rows to a member pointer and a comma, so the
// array lists only the float fields.
#define TREVANO_SINGLE_MEMBER_TEXT(name)
#define TREVANO_SINGLE_MEMBER_INTEGER(name)
#define TREVANO_SINGLE_MEMBER_SINGLE(name) &CabinetRecord::name,
// The kind column picks one of the three helpers above, just as it picks the member type in the
// struct.
#define TREVANO_SINGLE_MEMBER(num, off, width, kind, name) TREVANO_SINGLE_MEMBER_##kind(name)
// Holds 67 pointers: the 86 fields less 14 texts and 5 integers. Entry 0 is CabinetHeight, field
// 7; the trailing comma left by the last row is allowed in a braced list.
inline constexpr CabinetSingleField kCabinetSingleFields[] = {TREVANO_CABINET_RECORD_FIELDS(TREVANO_SINGLE_MEMBER)};
#undef TREVANO_SINGLE_MEMBER
#undef TREVANO_SINGLE_MEMBER_SINGLE
#undef TREVANO_SINGLE_MEMBER_INTEGER
#undef TREVANO_SINGLE_MEMBER_TEXT

// Equals field 86's offset 507 plus its width 4; the codec's static_assert ties the two together.
inline constexpr std::size_t kCabinetRecordSize = 511;
using RecordBytes = std::array<std::uint8_t, kCabinetRecordSize>;

}  // namespace trevano
