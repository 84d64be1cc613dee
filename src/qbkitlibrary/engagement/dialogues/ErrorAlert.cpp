/*
 * Shows a native alert with one button, translating its three texts at the moment of showing.
 */
#include "qbkitlibrary/engagement/dialogues/ErrorAlert.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/engagement/RemoteValues.hpp"

namespace qb {

void ErrorAlert::show() const {
    engine::native().showAlert({remote::translated(title), remote::translated(message), {remote::translated(button)}});
}

}  // namespace qb
