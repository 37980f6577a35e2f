#pragma once

namespace bm {

class ComponentRegistry;

/// Every component that the game's templates and scenes can name.
const ComponentRegistry& GameComponents();

}  // namespace bm
