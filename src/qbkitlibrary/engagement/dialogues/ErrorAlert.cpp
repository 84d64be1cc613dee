#include "qbkitlibrary/engagement/dialogues/ErrorAlert.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"

namespace qb {

void ErrorAlert::show() const { engine::native().showAlert({i18n().t(title), i18n().t(message), {i18n().t(button)}}); }

}  // namespace qb
