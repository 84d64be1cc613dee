#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Counts the live things of one kind, so that leaks show. Each thing holds a ticket, which may outlive the census.
class Census {
public:
    using Ticket = std::shared_ptr<const void>;

    Ticket enrol() const { return roll_; }
    std::size_t count() const { return static_cast<std::size_t>(roll_.use_count() - 1); }

private:
    Ticket roll_ = std::make_shared<char>();
};

}  // namespace engine
