#pragma once

namespace engine {

enum class TextAlign { left, center, right };

}  // namespace engine
