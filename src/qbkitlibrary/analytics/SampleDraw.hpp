#pragma once

#include <optional>

#include "engine/base/Json.hpp"

namespace qb {

/// Whether this installation sends its hits. It is drawn once for each rate, and stored.
struct SampleDraw {
    double rate = 100;  ///< In percent.
    bool collecting = true;

    /// A new draw.
    static SampleDraw at(double rate);
    /// The stored draw; nothing when the record is not one.
    static std::optional<SampleDraw> fromRecord(const engine::Json& record);
    /// The draw as it is stored.
    engine::Json toRecord() const;
};

}  // namespace qb
