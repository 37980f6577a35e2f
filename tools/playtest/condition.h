#pragma once

#include <functional>
#include <string>

namespace bm {

class Session;
class Words;

struct Verdict {
    bool holds;
    std::string found;  ///< How things stand, for the message of a failure.
};

using Check = std::function<Verdict()>;

/// Reads the rest of the line, which must outlive the result.
Check ReadCondition(Words& words, Session& session);

/// "grass_cut" is "GRASS_CUT", "bgm_field" is "FIELD", "loop_bus" is "LOOP_BUS".
std::string SoundName(std::string_view stem);

}  // namespace bm
