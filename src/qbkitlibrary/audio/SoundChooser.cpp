/*
 * Decides which sound a request leads to, using what it remembers of each sound: the time of its
 * last accepted request and, for a set, the index of its last variant. The interval is checked
 * before a variant is picked, so a request that comes too soon uses up no turn.
 */
#include "qbkitlibrary/audio/SoundChooser.hpp"

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {
namespace {

// Needs at least one variant. To avoid a repeat, the random mode draws from one fewer and skips
// over the last: of 4 variants with 1 played last, a draw of 0, 1 or 2 gives 0, 2 or 3. A lone
// variant has no other, so it repeats.
int nextVariant(const SoundInfo& set, std::optional<int> last) {
    const int count = static_cast<int>(set.variants.size());
    if (set.mode == VariantMode::sequentialLoop) return (last.value_or(-1) + 1) % count;
    if (!last || count == 1) return randomSource().integer(0, count - 1);
    const int other = randomSource().integer(0, count - 2);
    return other >= *last ? other + 1 : other;
}

}  // namespace

SoundRef SoundChooser::choose(const SoundRef& request) {
    if (request->minimumInterval) {
        auto& lastPlay = memoryOf(request).lastPlay;
        // A refused request leaves `lastPlay` alone, so repeated early requests do not prolong the
        // wait.
        if (lastPlay && hasReached(*lastPlay + *request->minimumInterval, now())) return nullptr;
        lastPlay = now();
    }
    if (!request->isVariantSet()) return request;

    auto& last = memoryOf(request).lastVariant;
    // Music that loops stays the set's choice until the set is stopped.
    if (last && request->variants[*last]->isBackground && request->variants[*last]->loops < 0) {
        return choose(request->variants[*last]);
    }
    last = nextVariant(*request, last);
    return request->variants[*last];
}

// The time of the last play is kept, so the set's minimum interval still counts after a stop.
SoundRef SoundChooser::forget(const SoundRef& set) {
    const auto last = std::exchange(memoryOf(set).lastVariant, std::nullopt);
    return last ? set->variants[*last] : nullptr;
}

// Expired entries are swept out only when a new sound arrives. Erasing other entries of a map
// leaves references valid, so `choose` can hold on to the one it gets.
SoundChooser::Memory& SoundChooser::memoryOf(const SoundRef& sound) {
    if (!memories_.contains(sound)) std::erase_if(memories_, [](const auto& entry) { return entry.first.expired(); });
    return memories_[sound];
}

}  // namespace qb
