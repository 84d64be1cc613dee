#pragma once

#include "engine/native/Mail.hpp"

/// The device's mail composer.
namespace qb::QBMail {

/// Whether the composer can be shown; in debug builds, always.
bool canMail();
/// Shows the composer if it can be shown, and says whether it can. What becomes of the mail is not reported.
bool compose(const engine::Mail& mail);
/// Adds a file after those that the mail has.
inline void insertAttachment(engine::Mail& mail, engine::FileRef attachment) {
    mail.attachments.push_back(std::move(attachment));
}

}  // namespace qb::QBMail
