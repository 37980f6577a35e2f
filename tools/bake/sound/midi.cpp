/*
 * Finds how long a MIDI file's music lasts in whole bars. MidiDuration walks the chunks with
 * Reader, a view that shortens as it is read. The tracks all write to one shared Timing, from
 * which the length is worked out at the end.
 */
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bm {
namespace {

constexpr uint32_t NOTE_OFF = 0x80;
constexpr uint32_t PROGRAM_CHANGE = 0xc0;
constexpr uint32_t CHANNEL_PRESSURE = 0xd0;
constexpr uint32_t META_EVENT = 0xff;
constexpr uint32_t TEMPO = 0x51;
constexpr uint32_t METRE = 0x58;

/// Throws `std::out_of_range` at a read past the end.
struct Reader {
    std::string_view bytes;

    Reader Take(size_t count) {
        const Reader part{bytes.substr(0, count)};
        // The substr above merely clamps an overlong count; this one throws.
        bytes = bytes.substr(count);
        return part;
    }
    uint32_t Number(size_t width) {
        uint32_t number = 0;
        for (uint8_t byte : Take(width).bytes) number = number << 8 | byte;
        return number;
    }
    // Seven bits per byte, with the high bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
    // 480.
    uint32_t VariableNumber() {
        uint32_t number = 0;
        for (uint32_t byte = 0x80; byte & 0x80;) {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        }
        return number;
    }
    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }
};

struct Timing {
    double seconds_per_quarter = 0.5;
    double quarters_per_bar = 4;
    uint32_t last_tick = 0;
};

void ReadMetaEvent(Reader& track, Timing& timing) {
    const uint32_t kind = track.Number(1);
    // Taking the whole body first moves the track past events of other kinds too.
    Reader data = track.Take(track.VariableNumber());
    if (kind == TEMPO) timing.seconds_per_quarter = data.Number(3) / 1e6;
    if (kind == METRE) {
        const uint32_t beats = data.Number(1);
        // The second byte is a power of two: 6 and 3 mean 6/8, which is 6 * 4 / 8 = 3 quarters.
        timing.quarters_per_bar = beats * 4 / std::exp2(data.Number(1));
    }
}

// abc2midi writes every event's status, so there is no running status to follow.
void ReadTrack(Reader track, Timing& timing) {
    for (uint32_t tick = 0; !track.bytes.empty();) {
        tick += track.VariableNumber();
        const uint32_t status = track.Number(1);
        if (status == META_EVENT) {
            ReadMetaEvent(track, timing);
            continue;
        }
        const uint32_t kind = status & 0xf0;
        track.Take(kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2);
        if (kind == NOTE_OFF) timing.last_tick = std::max(timing.last_tick, tick);
    }
}

}  // namespace

double MidiDuration(std::string_view bytes) {
    // A chord's notes are struck a few ticks apart, and may end as far into the next bar.
    constexpr double SPILL_BARS = 0.05;
    Reader file{bytes};
    Reader header = file.Chunk();
    header.Take(4);
    const double ticks_per_quarter = header.Number(2);

    Timing timing;
    while (!file.bytes.empty()) ReadTrack(file.Chunk(), timing);
    // At 480 ticks a quarter in 4/4, a last tick of 7690 is 4.005 bars; less 0.05 it rounds up to
    // 4, not 5.
    const double bars =
        std::ceil(timing.last_tick / ticks_per_quarter / timing.quarters_per_bar - SPILL_BARS);
    return bars * timing.quarters_per_bar * timing.seconds_per_quarter;
}

}  // namespace bm
