#pragma once

#include <array>
#include <optional>

#include "engine/display/DisplayObject.hpp"

namespace engine {

/// A number of a display object that can be tweened, and the member of `Params` that holds its goal.
template <class Params>
struct TweenedProperty {
    using Goal = std::optional<double> Params::*;

    template <double DisplayObject::*member>
    static constexpr TweenedProperty field(Goal goal) {
        return {goal, [](const DisplayObject& object) { return object.*member; },
                [](DisplayObject& object, double value) { object.*member = value; }};
    }

    template <auto getter, auto setter>
    static constexpr TweenedProperty accessors(Goal goal) {
        return {goal, [](const DisplayObject& object) { return (object.*getter)(); },
                [](DisplayObject& object, double value) { (object.*setter)(value); }};
    }

    Goal goal;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

/// All of them, in the order in which they are set, for any parameters that name their goals as `TweenParams` does.
template <class Params, class Property = TweenedProperty<Params>>
inline constexpr std::array tweenedProperties{
    Property::template field<&DisplayObject::x>(&Params::x),
    Property::template field<&DisplayObject::y>(&Params::y),
    Property::template accessors<&DisplayObject::width, &DisplayObject::setWidth>(&Params::width),
    Property::template accessors<&DisplayObject::height, &DisplayObject::setHeight>(&Params::height),
    Property::template field<&DisplayObject::xScale>(&Params::xScale),
    Property::template field<&DisplayObject::yScale>(&Params::yScale),
    Property::template field<&DisplayObject::alpha>(&Params::alpha),
    Property::template field<&DisplayObject::rotation>(&Params::rotation),
    Property::template field<&DisplayObject::maskX>(&Params::maskX),
    Property::template field<&DisplayObject::maskY>(&Params::maskY),
    Property::template field<&DisplayObject::maskScaleX>(&Params::maskScaleX),
    Property::template field<&DisplayObject::maskScaleY>(&Params::maskScaleY),
    Property::template field<&DisplayObject::maskRotation>(&Params::maskRotation),
};

}  // namespace engine
