#pragma once

#include <compare>
#include <cstddef>

#include "engine/render/Bitmap.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

/// One variant of the engine's only shader. Variants leave out what a batch does not need, which matters most where
/// the processor does the drawing.
class GlProgram {
public:
    enum class Sampling { none, plain, tiled };
    enum Attribute : unsigned { position, textureCoordinate, color };

    struct Variant {
        Sampling sampling;
        std::size_t masks;

        /// The variant that draws a batch.
        static Variant of(const DrawBatch& batch);
        auto operator<=>(const Variant&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
    };

    explicit GlProgram(Variant variant);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Selects the program for a batch. Its texture belongs on unit 0 and its masks on the units after that.
    void use(const DrawBatch& batch, const Transform& toClipSpace) const;

private:
    void setMatrix(const char* name, const Transform& transform) const;
    void setTiling(const Tiling& tiling, PixelSize textureSize) const;
    int uniform(const char* name) const;

    unsigned program_;
    Variant variant_;
};

}  // namespace engine
