#pragma once

#include <optional>
#include <string_view>

#include "game/catalogues/Recipes.hpp"
#include "replay/Player.hpp"

namespace mellotop {

/// A grown-up who takes over the game in whatever state it is, looks at the screen and plays on, by touch alone.
class Cook {
public:
    explicit Cook(replay::Player& player) : player_(player) {}

    /// The waffle to make. Without one the cook takes the first flavour and topping.
    std::optional<Recipe> recipe;

    /// Plays until the player's state holds `goal`. Throws an `engine::Error` if the game leads nowhere.
    void playUntil(std::string_view goal);
    /// Closes whatever is open and finishes the waffle that is under way, if any.
    void goHome();
    /// One whole waffle, from the home screen and back to it.
    void makeWaffle();

    /// The first recipe that is yet to be discovered and whose ingredients are unlocked.
    static std::optional<Recipe> nextDiscovery();

private:
    bool isAt(std::string_view place) const;
    void makeMove();
    bool closeWhatIsInTheWay();
    void playStep(std::string_view step);

    void drag(engine::Point from, engine::Point to);
    void stir(engine::Point center, int ticks);
    void tapNext() { player_.tap({291, 451}); }
    bool tapText(std::string_view words);
    void choose(Ingredient wanted, std::optional<Ingredient> chosen);
    void bake();

    replay::Player& player_;
    bool isLeafingForward_ = true;
};

}  // namespace mellotop
