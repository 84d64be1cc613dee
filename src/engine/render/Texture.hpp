#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Census.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class GlImage;
class GlTexture;

/// A picture to draw with. Nothing is decoded, painted or uploaded before somebody looks at it. Made by `Textures`.
class Texture {
public:
    using Source = std::function<Bitmap()>;
    /// What gives a picture's pixels: `source`, which is slow to give them while `isReady`, if given, says no.
    struct Opening {
        Source source;
        std::function<bool()> isReady;

        /// The pixels that `make` gives: made on another thread from now on if `isAhead`, else when first asked for.
        static Opening of(std::function<Bitmap()> make, bool isAhead);
    };

    /// No side of a texture that the engine makes itself is longer; every card of the last decade can hold that.
    static constexpr double longestSide = 4096;

    /// `fine` is for paint so faint that eight bits a channel would round it to the wrong colour.
    enum class Precision { normal, fine };

    /// Something to paint: a draw list, and the point of it that falls on the texture's top left corner.
    struct Coat {
        DrawList list;
        Point origin;
    };

    /// A texture whose pixels come from `source`, which is slow to give them while `isReady`, if given, says no.
    Texture(PixelSize size, Source source, std::function<bool()> isReady = {})
        : size_(size), source_(std::move(source)), isReady_(std::move(isReady)) {}
    /// A transparent texture to paint on.
    Texture(PixelSize size, Precision precision) : size_(size), precision_(precision) {}
    /// A picture that a file gives: `open` gives its pixels, and gives them again after the card's copy was let go.
    Texture(PixelSize size, std::function<Opening()> open) : size_(size), open_(std::move(open)) { reopen(); }

    PixelSize size() const { return size_; }
    std::size_t bytes() const { return size_.area() * (precision_ == Precision::fine ? 8 : 4); }
    /// Changes whenever the picture does.
    unsigned revision() const { return revision_; }

    /// How many coats wait for somebody to look.
    std::size_t wetCoats() const { return coats_.size(); }

    /// Whether its pixels are still being made elsewhere, as a picture that is being decoded or uploaded on another
    /// thread.
    bool isComing() const {
        if (arriving_.valid()) return arriving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        return source_ && isReady_ && !isReady_();
    }
    /// Whether its pixels have been made elsewhere and wait to be uploaded.
    bool hasCome() const { return source_ && isReady_ && isReady_(); }

    /// Says that the frame on the screen shows it.
    void noteShown(Millis at) { lastShown_ = at; }
    Millis lastShown() const { return lastShown_; }
    /// Lets go of the card's copy of a picture that a file gives and that has nothing painted over it; the next
    /// frame that draws it opens the file again. Says whether it did.
    bool letGo() {
        if (!open_ || !uploaded_ || source_ || arriving_.valid() || !coats_.empty()) return false;
        uploaded_.reset();
        isLetGo_ = true;
        return true;
    }

    /// Paints over what the texture shows.
    void paint(Coat coat) {
        coats_.push_back(std::move(coat));
        ++revision_;
    }

    /// Makes the texture transparent.
    void clear() {
        coats_.clear();
        needsClearing_ = true;
        ++revision_;
    }

private:
    friend class GlBackend;
    friend class Textures;

    /// Opens the pixels again if the card's copy was let go.
    void reopen() {
        Opening opening = open_();
        source_ = std::move(opening.source);
        isReady_ = std::move(opening.isReady);
        isLetGo_ = false;
    }

    PixelSize size_;
    Precision precision_ = Precision::normal;
    Source source_;
    std::function<bool()> isReady_;
    std::vector<Coat> coats_;
    bool needsClearing_ = true;
    unsigned revision_ = 0;
    std::shared_ptr<GlTexture> uploaded_;
    std::future<std::shared_ptr<const GlImage>> arriving_;  // Uploaded on another thread.
    std::function<Opening()> open_;
    bool isLetGo_ = false;
    Millis lastShown_{};
    Census::Ticket ticket_;
};

}  // namespace engine
