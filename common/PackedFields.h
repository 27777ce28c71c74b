#pragma once
// Fields of the suite's record files (the cabinet record, Stilecraft's two
// small records), packed with no gaps: Single 4 bytes and Integer 2 bytes
// little-endian, text one byte a character. Numbers go through their bit patterns, so every bit pattern
// read from a file is written back unchanged.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace trevano {

inline void PutSingle(std::span<std::uint8_t> out, std::size_t offset, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) out[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
inline float GetSingle(std::span<const std::uint8_t> in, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[offset + i]) << (8 * i);
    return std::bit_cast<float>(bits);
}
inline void PutInteger(std::span<std::uint8_t> out, std::size_t offset, std::int16_t value) {
    const auto bits = std::bit_cast<std::uint16_t>(value);
    out[offset] = static_cast<std::uint8_t>(bits & 0xFFu);
    out[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}
inline std::int16_t GetInteger(std::span<const std::uint8_t> in, std::size_t offset) {
    return std::bit_cast<std::int16_t>(static_cast<std::uint16_t>(in[offset] | (in[offset + 1] << 8)));
}

}  // namespace trevano
