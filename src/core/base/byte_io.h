#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace sorvanta {

// Little-endian field access on byte buffers, for the binary records.
inline std::int32_t getI32(const unsigned char* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
inline std::uint32_t getU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(getI32(p));
}
inline std::int16_t getI16(const unsigned char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
inline void putI32(unsigned char* p, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}
inline void putU32(unsigned char* p, std::uint32_t v) {
    putI32(p, static_cast<std::int32_t>(v));
}
inline void putI16(unsigned char* p, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
}

// A NUL-terminated text field of `width` bytes: the text up to the first NUL.
inline std::string getText(const unsigned char* p, size_t width) {
    size_t n = 0;
    while (n < width && p[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}
// Writes text into a field of `width` bytes, NUL-padded; cut to width - 1 bytes.
inline void putText(unsigned char* p, size_t width, std::string_view text) {
    std::memset(p, 0, width);
    std::memcpy(p, text.data(), text.size() < width ? text.size() : width - 1);
}

}  // namespace sorvanta
