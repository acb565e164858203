/*
 * Reads a RIFF WAVE image held in memory into a WavImage, walking its chunks until the data chunk.
 * The sample type, channels and rate come from the "fmt " chunk, which must come first. The
 * result's samples point into the image's own bytes, so the image must outlive it. monoWavImage()
 * goes the other way: a 44-byte header for mono 16-bit PCM, followed by the samples.
 */
#include "media/WavImage.h"

#include <QtEndian>
#include <algorithm>

namespace media {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMostChannels = 8;
constexpr int kHighestFrequency = 384000;

std::uint16_t le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
std::uint32_t le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

// Only these four pairs are played; for example, PCM at 24 bits gives nothing.
std::optional<SampleType> sampleType(std::uint16_t tag, std::uint16_t bits) {
    if (tag == kFormatPcm) {
        if (bits == 8) return SampleType::Unsigned8;
        if (bits == 16) return SampleType::Signed16;
        if (bits == 32) return SampleType::Signed32;
    }
    if (tag == kFormatFloat && bits == 32) return SampleType::Float32;
    return std::nullopt;
}

// The "fmt " chunk's body: its sample type, channels and rate, checked.
bool readFormat(const char* body, std::uint32_t size, WavImage& wav) {
    // The basic body is 16 bytes, holding the tag at 0, channels at 2, rate at 4 and bits at 14.
    if (size < 16) return false;
    std::uint16_t tag = le16(body);
    const std::uint16_t channels = le16(body + 2);
    const std::uint32_t frequency = le32(body + 4);
    const std::uint16_t bits = le16(body + 14);
    // The extensible layout names the real format in the first two bytes of its sub-format.
    if (tag == kFormatExtensible) {
        // The sub-format begins at 24, so its tag needs 26 bytes.
        if (size < 26) return false;
        tag = le16(body + 24);
    }
    const auto type = sampleType(tag, bits);
    // Images with more than 8 channels, or a rate outside 1 to 384000, are rejected.
    if (!type || channels < 1 || channels > kMostChannels || frequency < 1 ||
        frequency > kHighestFrequency)
        return false;
    wav.type = *type;
    wav.channels = channels;
    wav.frequency = static_cast<int>(frequency);
    return true;
}

int bytesPerSample(SampleType type) {
    switch (type) {
        case SampleType::Unsigned8:
            return 1;
        case SampleType::Signed16:
            return 2;
        case SampleType::Signed32:
        case SampleType::Float32:
            return 4;
    }
    return 0;
}

}  // namespace

std::optional<WavImage> readWavImage(const QByteArray& image) {
    const char* const begin = image.constData();
    const qsizetype size = image.size();
    if (size < 12 || !image.startsWith("RIFF") || QByteArrayView(begin + 8, 4) != "WAVE")
        return std::nullopt;

    WavImage wav;
    bool haveFormat = false;
    qsizetype at = 12;
    while (size - at >= 8) {
        const QByteArrayView id(begin + at, 4);
        const qsizetype present = size - at - 8;
        // A chunk that claims more than the image holds is read only as far as the image goes.
        const qsizetype length = std::min<qsizetype>(le32(begin + at + 4), present);
        const char* body = begin + at + 8;
        if (id == "fmt ") {
            if (!readFormat(body, static_cast<std::uint32_t>(length), wav)) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk found before any "fmt " chunk has no known frame size, so the image is
            // rejected.
            if (!haveFormat) return std::nullopt;
            const qsizetype frame = qsizetype(bytesPerSample(wav.type)) * wav.channels;
            // The length is capped at 32 bits and cut to whole frames. For example, 16-bit stereo
            // has 4-byte frames, so a length of 10 gives 8. Less than one frame is rejected.
            const qsizetype usable = std::min<qsizetype>(length, 0xFFFFFFFF);
            const qsizetype whole = usable - usable % frame;
            if (whole == 0) return std::nullopt;
            // Points into `image` and copies nothing.
            wav.samples = body;
            wav.length = static_cast<std::uint32_t>(whole);
            return wav;
        }
        // Chunks are padded to an even length.
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

QByteArray monoWavImage(const std::int16_t* samples, int count, int frequency) {
    // A negative count is treated as no samples.
    const auto bytes = static_cast<quint32>(std::max(count, 0)) * 2;
    QByteArray image(44, '\0');
    char* h = image.data();
    const auto put16 = [&h](int at, quint16 v) { qToLittleEndian(v, h + at); };
    const auto put32 = [&h](int at, quint32 v) { qToLittleEndian(v, h + at); };
    std::copy_n("RIFF", 4, h);
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    put32(4, 36 + bytes);
    std::copy_n("WAVEfmt ", 8, h + 8);
    put32(16, 16);
    put16(20, kFormatPcm);
    put16(22, 1);
    put32(24, static_cast<quint32>(frequency));
    // Byte rate and block align for one channel of 2-byte samples.
    put32(28, static_cast<quint32>(frequency) * 2);
    put16(32, 2);
    put16(34, 16);
    std::copy_n("data", 4, h + 36);
    put32(40, bytes);
    for (int i = 0; i < count; ++i) {
        char sample[2];
        // The cast keeps the bit pattern, so -1 is written as the bytes FF FF.
        qToLittleEndian(static_cast<quint16>(samples[i]), sample);
        image.append(sample, 2);
    }
    return image;
}

}  // namespace media
