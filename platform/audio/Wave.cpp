/*
 * Converts between WAV bytes and samples. `Decode` checks the RIFF header, then walks the chunks
 * until it has both a sample rate and samples, passing over kinds it does not know. `Encode`
 * writes the same layout from the inside out, since each chunk's size precedes its content.
 */
#include "platform/audio/Wave.h"

#include "platform/storage/Bytes.h"

namespace Platform {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBytesPerSample = 2;

// Writes no padding byte; the contents passed here have even sizes.
void AppendChunk(std::string& bytes, std::string_view id, std::string_view content) {
    bytes += id;
    AppendBytes<uint32_t>(bytes, static_cast<uint32_t>(content.size()));
    bytes += content;
}

int ReadSampleRate(ByteReader format) {
    const auto encoding = format.Read<uint16_t>();
    const auto channels = format.Read<uint16_t>();
    const auto sampleRate = format.Read<int32_t>();
    // Skipped so that the next read lands on the bits per sample.
    format.Take(sizeof(uint32_t) + sizeof(uint16_t));  // Bytes per second and per frame follow from the rest.
    if (encoding != kPcm || channels != kChannels || format.Read<uint16_t>() != 8 * kBytesPerSample) {
        throw std::runtime_error("the sound must be 16-bit mono PCM");
    }
    return sampleRate;
}

}  // namespace

Wave Wave::Decode(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("this is not a WAV file");
    }
    Wave wave;
    ByteReader reader(bytes.substr(12));
    while (wave.sampleRate <= 0 || wave.samples.empty()) {
        const std::string_view id = reader.Take(4);
        const size_t size = reader.Read<uint32_t>();
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        ByteReader chunk(reader.Take(size + size % 2));
        if (id == "fmt ") {
            wave.sampleRate = ReadSampleRate(chunk);
        } else if (id == "data") {
            wave.samples.resize(size / kBytesPerSample);
            for (int16_t& sample : wave.samples) {
                sample = chunk.Read<int16_t>();
            }
        }
    }
    return wave;
}

std::string Wave::Encode() const {
    std::string format;
    AppendBytes<uint16_t>(format, kPcm);
    AppendBytes<uint16_t>(format, kChannels);
    AppendBytes<int32_t>(format, sampleRate);
    AppendBytes<int32_t>(format, sampleRate * kBytesPerSample);
    AppendBytes<uint16_t>(format, kBytesPerSample);
    AppendBytes<uint16_t>(format, 8 * kBytesPerSample);

    // `WAVE` counts towards the RIFF size. Two samples give 4 + 24 + 12 = 40, and a file of 48
    // bytes.
    std::string chunks = "WAVE";
    AppendChunk(chunks, "fmt ", format);
    AppendChunk(chunks, "data", {reinterpret_cast<const char*>(samples.data()), samples.size() * kBytesPerSample});
    std::string file;
    AppendChunk(file, "RIFF", chunks);
    return file;
}

}  // namespace Platform
