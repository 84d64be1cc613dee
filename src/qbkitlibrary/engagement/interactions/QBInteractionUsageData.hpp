#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.hpp"

namespace qb {

/// What one rule remembers. The records of all rules are saved together, on suspend and exit.
class QBInteractionUsageData {
public:
    /// The record of that rule, created empty when it has none.
    explicit QBInteractionUsageData(std::string interactionId);

    /// The value under a name, or null.
    engine::Json get(const std::string& name) const;
    /// Stores a value; null removes the name.
    void set(const std::string& name, const engine::Json& value);
    /// Changes a value in place. `change` may run again much later, so it captures by value.
    void change(const std::string& name, std::function<void(engine::Json& value)> change);

private:
    std::string id_;
};

}  // namespace qb
