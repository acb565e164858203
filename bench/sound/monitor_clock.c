/* Records a PulseAudio source (a sink's monitor) as 16-bit stereo at 44100 Hz into a raw file,
 * and tells when its first sample was heard on the realtime clock, so that what the recording
 * holds can be set against times a program reports. parecord cannot say that.
 *
 * Usage: monitor_clock SOURCE OUT.raw SECONDS [FRAGMENT_MS]
 * Prints one line per read: <ns since the epoch> <frames read so far>. Ends after SECONDS, or
 * at SIGINT or SIGTERM, with everything read so far written.
 * FRAGMENT_MS (5 unless given) is how much each read asks for. Short reads place moments most
 * closely, but they also hold the sink to a short latency, at which a busy machine's players
 * fall behind and are heard broken: a test on a shared machine asks for longer ones.
 * A read returns samples the server has already mixed, so each line bounds from above when the
 * first sample was mixed: ns - frames / 44100 s. A null sink mixes ahead of its clock by as much
 * as its clients allow, which changes as streams come and go; the tightest bound among the reads
 * just before a moment therefore places that moment in the recording best.
 */
#include <pulse/error.h>
#include <pulse/simple.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kRate = 44100, kChannels = 2, kFrameBytes = 4, kMaxFragFrames = kRate };

static int64_t now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static volatile sig_atomic_t stopping = 0;

static void stop(int signal_number) {
    (void)signal_number;
    stopping = 1;
}

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        fprintf(stderr, "usage: %s SOURCE OUT.raw SECONDS [FRAGMENT_MS]\n", argv[0]);
        return 2;
    }
    const long fragFrames = argc == 5 ? atol(argv[4]) * kRate / 1000 : kRate / 200;
    if (fragFrames < 1 || fragFrames > kMaxFragFrames) {
        fprintf(stderr, "FRAGMENT_MS: 1 to 1000\n");
        return 2;
    }
    const long total = (long)(atof(argv[3]) * kRate);
    FILE* out = fopen(argv[2], "wb");
    if (!out) return perror(argv[2]), 2;
    const pa_sample_spec format = {PA_SAMPLE_S16LE, kRate, kChannels};
    const pa_buffer_attr attr = {(uint32_t)-1, (uint32_t)-1, (uint32_t)-1, (uint32_t)-1,
                                 (uint32_t)(fragFrames * kFrameBytes)};
    int err = 0;
    pa_simple* rec = pa_simple_new(NULL, "monitor_clock", PA_STREAM_RECORD, argv[1], "timed record",
                                   &format, NULL, &attr, &err);
    if (!rec) {
        fprintf(stderr, "cannot record %s: %s\n", argv[1], pa_strerror(err));
        return 1;
    }
    struct sigaction on_stop = {0};
    on_stop.sa_handler = stop;
    sigaction(SIGINT, &on_stop, NULL);
    sigaction(SIGTERM, &on_stop, NULL);
    long frames = 0;
    static int16_t buf[kMaxFragFrames * kChannels];
    const size_t bytes = (size_t)fragFrames * kFrameBytes;
    while (frames < total && !stopping) {
        if (pa_simple_read(rec, buf, bytes, &err) < 0) break;
        const int64_t t = now_ns();
        frames += fragFrames;
        fwrite(buf, bytes, 1, out);
        printf("%lld %ld\n", (long long)t, frames);
    }
    pa_simple_free(rec);
    fclose(out);
    if (frames == 0) return 1;
    return 0;
}
