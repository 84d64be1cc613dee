/*
 * Gives a picture's source either as the plain function or as a future already running on another
 * thread.
 */
#include "engine/render/Texture.hpp"

namespace engine {

Texture::Opening Texture::Opening::of(std::function<Bitmap()> make, bool isAhead) {
    if (!isAhead) return {std::move(make), nullptr};
    // Shared because `std::function` needs copyable captures, which a future is not.
    const auto making = std::make_shared<std::future<Bitmap>>(std::async(std::launch::async, std::move(make)));
    return {[making] { return making->get(); },
            [making] { return making->wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
}

}  // namespace engine
