#pragma once

namespace engine {

enum class Directory {
    resources,  ///< What the application ships with. A name that begins with "assets/" means this folder itself.
    documents,  ///< What must last.
    temporary,  ///< What may be gone at the next start.
};

}  // namespace engine
