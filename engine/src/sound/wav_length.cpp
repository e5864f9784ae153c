/*
 * Works out a WAV file's duration from its headers, without reading the samples. WavLength walks
 * the chunks, takes the byte rate from fmt and divides the size of data by it; a file that is not
 * PCM WAV, or ends before data, gives nothing.
 */
#include "engine/sound/wav_length.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::optional<double> WavLength(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    for (;;) {
        std::array<unsigned char, 8> chunk{};
        if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) return std::nullopt;
        const std::uint32_t size = U32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            // The size check also keeps the unsigned subtraction in the seek below from wrapping.
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            if (U16(fmt.data()) != 1) return std::nullopt;  // PCM only
            bytesPerSecond = U32(fmt.data() + 8);
            in.seekg(size - fmt.size() + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            // For example, 88200 bytes at 176400 per second last 0.5 s.
            return static_cast<double>(size) / bytesPerSecond;
        } else {
            // Chunk data is padded to an even length, so a size of 5 skips 6 bytes.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

}  // namespace engine
