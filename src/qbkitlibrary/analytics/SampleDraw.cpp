#include "qbkitlibrary/analytics/SampleDraw.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

SampleDraw SampleDraw::at(double rate) { return {rate, randomSource().fraction() <= rate / 100}; }

std::optional<SampleDraw> SampleDraw::fromRecord(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    const Json rate = record.value("rate", Json());
    const Json collecting = record.value("collecting", Json());
    if (!rate.is_number() || !collecting.is_boolean()) return std::nullopt;
    return SampleDraw{rate.get<double>(), collecting.get<bool>()};
}

Json SampleDraw::toRecord() const { return {{"rate", rate}, {"collecting", collecting}}; }

}  // namespace qb
