// Measures a recording of the sound server's output: the level of a stretch of it, and where
// and how completely a sound effect can be found in it.
//
//   sound_check rms RECORDING FROM TO            level of [FROM, TO) s, in dBFS
//   sound_check find RECORDING EFFECT FROM TO    where EFFECT.wav starts within [FROM, TO) s
//   sound_check onset RECORDING FROM TO DB       where sound louder than DB dBFS first begins
//
// RECORDING is a WAV file, or raw 16-bit stereo at 44100 Hz when its name ends in ".raw".
// `find` prints "start=<s> length=<s> gain=<g> parts=<n> heard=<n>": the effect's start in the
// recording, its length,
// the level it was heard at (1 = as loud as the file), and in how many of its parts it was
// heard. A part is heard when taking the effect away leaves less sound than was there: a part
// of the effect cut short leaves the music with the effect's negative added, which is more.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "media/EffectSamples.h"
#include "media/WavImage.h"

namespace {

constexpr int kRate = 44100;
constexpr int kParts = 10;

using Mono = std::vector<float>;

Mono monoOf(const std::int16_t* samples, size_t frames) {
    Mono mono(frames);
    for (size_t i = 0; i < frames; ++i)
        mono[i] = (float(samples[2 * i]) + float(samples[2 * i + 1])) / (2.0f * 32768.0f);
    return mono;
}

bool readRecording(const QString& path, Mono& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (path.endsWith(QLatin1String(".raw"))) {
        out = monoOf(reinterpret_cast<const std::int16_t*>(bytes.constData()),
                     size_t(bytes.size()) / 4);
        return true;
    }
    const auto wav = media::readWavImage(bytes);
    if (!wav || wav->type != media::SampleType::Signed16 || wav->channels != 2 ||
        wav->frequency != kRate)
        return false;
    out = monoOf(reinterpret_cast<const std::int16_t*>(wav->samples), wav->length / 4);  // bytes
    return true;
}

// The effect as the sound player hands it to the device: 44100 Hz stereo.
bool readEffect(const QString& path, Mono& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const std::vector<std::uint8_t> samples = media::effectSamples(file.readAll(), kRate, 2);
    if (samples.empty()) return false;
    out = monoOf(reinterpret_cast<const std::int16_t*>(samples.data()), samples.size() / 4);
    return true;
}

size_t frameAt(double seconds, size_t limit) {
    return std::min(limit, size_t(std::max(0.0, seconds) * kRate));
}

double dbfs(double meanSquare) {
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -200;
}

int rms(const Mono& rec, double from, double to) {
    const size_t a = frameAt(from, rec.size()), b = frameAt(to, rec.size());
    if (b <= a) return 1;
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(rec[i]) * rec[i];
    // Full-scale square wave = 0 dBFS; a full-scale sine reads -3.
    std::printf("rms=%.1f\n", dbfs(sum / double(b - a)));
    return 0;
}

constexpr size_t kBlock = kRate / 1000;

// Mean absolute value per block of kBlock samples.
Mono envelope(const Mono& samples) {
    Mono out(samples.size() / kBlock);
    for (size_t b = 0; b < out.size(); ++b) {
        float sum = 0;
        for (size_t i = b * kBlock; i < (b + 1) * kBlock; ++i) sum += std::fabs(samples[i]);
        out[b] = sum / float(kBlock);
    }
    return out;
}

// How well `effect` matches `rec` from `at` on, up to the recording's level there.
double correlation(const Mono& rec, size_t at, const Mono& effect) {
    double re = 0, rr = 0;
    for (size_t i = 0; i < effect.size(); ++i) {
        re += double(rec[at + i]) * effect[i];
        rr += double(rec[at + i]) * rec[at + i];
    }
    return rr > 0 ? re / std::sqrt(rr) : 0;
}

int find(const Mono& rec, const Mono& effect, double from, double to) {
    const size_t a = frameAt(from, rec.size());
    if (effect.empty() || rec.size() < effect.size() + a) return 1;
    const size_t last = std::min(frameAt(to, rec.size()), rec.size() - effect.size());
    if (last <= a) return 1;
    // Coarse on 1 ms envelopes (a click's waveform matches only to the sample, its envelope
    // over a stretch), then on every sample near the best coarse match.
    const Mono recEnvelope = envelope(rec), effectEnvelope = envelope(effect);
    size_t best = a / kBlock;
    double bestScore = -1;
    for (size_t at = a / kBlock;
         at < last / kBlock && at + effectEnvelope.size() <= recEnvelope.size(); ++at) {
        const double score = correlation(recEnvelope, at, effectEnvelope);
        if (score > bestScore) bestScore = score, best = at;
    }
    const size_t lo = std::max(a, best * kBlock > 2 * kBlock ? best * kBlock - 2 * kBlock : 0);
    const size_t hi = std::min(last, best * kBlock + 2 * kBlock);
    best = lo;
    bestScore = -1;
    for (size_t at = lo; at <= hi; ++at) {
        const double score = correlation(rec, at, effect);
        if (score > bestScore) bestScore = score, best = at;
    }

    double ee = 0, re = 0;
    for (size_t i = 0; i < effect.size(); ++i) {
        ee += double(effect[i]) * effect[i];
        re += double(rec[best + i]) * effect[i];
    }
    // Parts where the effect itself is nearly silent tell nothing either way.
    int parts = 0, heard = 0;
    const size_t part = effect.size() / kParts;
    for (int p = 0; p < kParts && part > 0; ++p) {
        double withEffect = 0, without = 0, own = 0;
        for (size_t i = p * part; i < (p + 1) * part; ++i) {
            const double r = rec[best + i], e = effect[i];
            withEffect += r * r;
            without += (r - e) * (r - e);
            own += e * e;
        }
        if (own < 0.01 * ee / kParts) continue;
        ++parts;
        if (without < withEffect) ++heard;
    }
    std::printf("start=%.4f length=%.4f gain=%.3f parts=%d heard=%d\n", double(best) / kRate,
                double(effect.size()) / kRate, ee > 0 ? re / ee : 0.0, parts, heard);
    return 0;
}

// The first 10 ms from `from` on that are louder than `db`: "onset=<s>", or "onset=none".
int onset(const Mono& rec, double from, double to, double db) {
    constexpr size_t kWindow = kRate / 100;
    const size_t a = frameAt(from, rec.size()), b = frameAt(to, rec.size());
    for (size_t at = a; at + kWindow <= b; at += kWindow / 4) {
        double sum = 0;
        for (size_t i = at; i < at + kWindow; ++i) sum += double(rec[i]) * rec[i];
        if (dbfs(sum / kWindow) >= db) {
            std::printf("onset=%.4f\n", double(at) / kRate);
            return 0;
        }
    }
    std::printf("onset=none\n");
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: sound_check rms RECORDING FROM TO\n"
                 "       sound_check find RECORDING EFFECT FROM TO\n"
                 "       sound_check onset RECORDING FROM TO DB\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4) return usage();
    Mono rec;
    if (!readRecording(args[1], rec)) {
        std::fprintf(stderr, "cannot read the recording %s\n", qPrintable(args[1]));
        return 2;
    }
    if (args[0] == QLatin1String("rms") && args.size() == 4)
        return rms(rec, args[2].toDouble(), args[3].toDouble());
    if (args[0] == QLatin1String("onset") && args.size() == 5)
        return onset(rec, args[2].toDouble(), args[3].toDouble(), args[4].toDouble());
    if (args[0] == QLatin1String("find") && args.size() == 5) {
        Mono effect;
        if (!readEffect(args[2], effect)) {
            std::fprintf(stderr, "cannot read the effect %s\n", qPrintable(args[2]));
            return 2;
        }
        return find(rec, effect, args[3].toDouble(), args[4].toDouble());
    }
    return usage();
}
