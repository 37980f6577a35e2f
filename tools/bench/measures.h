#pragma once

#include <string_view>

#include "platform/size.h"

namespace bm {

struct Trial {
    bool is_resort;
    platform::Size size;
    bool quick;  ///< Too short to trust its times.

    std::string_view Save() const { return is_resort ? "full_resort.save" : "full_farm.save"; }
};

// Each prints its figures.

/// The farm left to itself. False if it takes too many draw calls.
bool MeasureFrames(const Trial& trial);
/// The worst frame as each screen opens for the first time.
void MeasureOpenings(const Trial& trial);
/// The real program, on a display of its own: its start, its memory and its sleep.
void MeasureLaunch(const Trial& trial);

}  // namespace bm
