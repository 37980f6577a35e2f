#pragma once

#include "engine/assets/node.h"

namespace bm {

/// Works out an expression of numbers, parentheses and + - * / % //. Errors blame `place`.
std::string Compute(std::string_view expression, const Node& place);

}  // namespace bm
