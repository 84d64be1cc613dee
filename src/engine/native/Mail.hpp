#pragma once

#include <string>
#include <vector>

#include "engine/files/FileRef.hpp"

namespace engine {

/// What the mail composer opens with.
struct Mail {
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    bool isBodyHtml = false;
    std::vector<FileRef> attachments;

    /// The body for a composer that knows no HTML: breaks become lines, and a link's address follows its text.
    std::string plainBody() const;

    bool operator==(const Mail&) const = default;
};

}  // namespace engine
