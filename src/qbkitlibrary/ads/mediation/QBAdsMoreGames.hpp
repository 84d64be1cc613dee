#pragma once

#include "qbkitlibrary/ads/mediation/Mediation.hpp"

namespace qb {

/// Chooses among the networks that have a more-games page of their own.
class QBAdsMoreGames : public Mediation {
public:
    QBAdsMoreGames();

    /// May have the networks load their pages ahead of time; that reaches those that are added within this tick too.
    void setConfiguration(const MoreGamesConfig& config);

    /// Whether a network with weight is loaded.
    bool hasMoreGamesNetwork() const;
    /// Shows the page of a network drawn by weight, if there is one.
    void showMoreGames();

private:
    AdCallbacks networkCallbacks() override;
};

}  // namespace qb
