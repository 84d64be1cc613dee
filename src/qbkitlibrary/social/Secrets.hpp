#pragma once

#include <string>
#include <vector>

namespace qb {

/// A text from outside, made fit for a log, a message or an error hit: the known secrets are masked, and so is the
/// value of every query or JSON field whose name ends in "token", "secret" or "verifier".
std::string withoutSecrets(std::string text, const std::vector<std::string>& known = {});

}  // namespace qb
