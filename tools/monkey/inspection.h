#pragma once

namespace bm {

class Monkey;
class VirtualAudio;

/// Leaves the open farm alone until everything on it has shown that it is not stuck, and then makes sure that
/// nothing has piled up. Throws `std::runtime_error`.
void Inspect(Monkey& monkey, const VirtualAudio& audio);

}  // namespace bm
