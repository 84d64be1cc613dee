/*
 * Draws whether an installation collects hits, and converts the draw to and from its stored
 * record.
 */
#include "qbkitlibrary/analytics/SampleDraw.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {

// At a rate of 25, fractions up to 0.25 collect.
SampleDraw SampleDraw::at(double rate) { return {rate, randomSource().fraction() <= rate / 100}; }

// Both fields are required.
std::optional<SampleDraw> SampleDraw::fromRecord(const Json& record) {
    const auto rate = numberOf(record, "rate");
    const auto collecting = flagOf(record, "collecting");
    return rate && collecting ? std::optional(SampleDraw{*rate, *collecting}) : std::nullopt;
}

Json SampleDraw::toRecord() const { return {{"rate", rate}, {"collecting", collecting}}; }

}  // namespace qb
