#pragma once

namespace engine {

/// How the stage is drawn: as usual, as the edges of its triangles, or with those edges over the usual picture.
enum class DrawMode { normal, wireframe, hybrid };

}  // namespace engine
