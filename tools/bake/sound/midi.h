#pragma once

#include <string_view>

namespace bm {

/// The seconds up to the end of the last bar in which a note sounds, for a MIDI file of one tempo and metre.
double MidiDuration(std::string_view bytes);

}  // namespace bm
