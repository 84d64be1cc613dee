/*
 * Shows the native mail popup after asking whether it is available; debug builds skip that
 * question.
 */
#include "qbkitlibrary/engagement/dialogues/QBMail.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Config.hpp"

namespace qb::QBMail {

bool canMail() { return configQB().debug || engine::native().canShowPopup(engine::Popup::mail); }

bool compose(const engine::Mail& mail) {
    if (!canMail()) return false;
    engine::native().showMail(mail);
    return true;
}

}  // namespace qb::QBMail
