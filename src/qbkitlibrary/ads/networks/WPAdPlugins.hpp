#pragma once

namespace qb {

/// On Windows Phone, puts the event bridges of AdX, InMobi, Smaato and Vmax in the place of their missing plug-ins.
void installWPAdPlugins();

}  // namespace qb
