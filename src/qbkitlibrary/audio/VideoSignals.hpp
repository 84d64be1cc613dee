#pragma once

#include "qbkitlibrary/core/Signal.hpp"

namespace qb {

/// Sent when a full-screen video advertisement starts, and when it has ended. Between the two the game is silent.
inline const Signal<> kQBAdsWillStartVideo{"kQBAdsWillStartVideo"};
inline const Signal<> kQBAdsDidStopVideo{"kQBAdsDidStopVideo"};

}  // namespace qb
