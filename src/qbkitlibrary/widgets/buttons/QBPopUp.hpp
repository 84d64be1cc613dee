#pragma once

#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/ui/buttons/Handler.hpp"

namespace qb {

/// What lies under the module path of a kind of pop-up: it builds one from these arguments.
template <class... Args>
using PopUpKind = std::function<Ref<DisplayObject>(Args...)>;

/// A pop-up that derives from this is told before it is removed.
class CleanablePopUp {
public:
    virtual ~CleanablePopUp() = default;
    virtual void clean() = 0;
};

/// Shows one modal pop-up at a time, above everything, on a pale underlay that swallows touches.
class QBPopUp {
public:
    /// Puts a class of pop-up under a module path.
    template <std::derived_from<DisplayObject> Kind, class... Args>
    static void definePopUp(const std::string& name) {
        require<QBRequire>().define(name, [](const std::string&) {
            return std::make_shared<PopUpKind<Args...>>([](Args... args) { return make<Kind>(std::move(args)...); });
        });
    }

    /// Opens the pop-up of that module, in place of the one that is open.
    template <class... Args>
    void openPopUp(const std::string& name, Args... params) {
        closePopUp();
        const auto kind = require<QBRequire>().load<PopUpKind<Args...>>(name);
        show(name, kind ? (*kind)(std::move(params)...) : nullptr);
    }
    /// Closes the pop-up, if one is open, and then calls the function.
    void closePopUp(const Handler<>& runFunction = {});

    /// The pop-up that is open, or null.
    DisplayObject* currentPopUp() const { return popUp_ && !popUp_->isRemoved() ? popUp_.get() : nullptr; }

private:
    void show(const std::string& name, Ref<DisplayObject> popUp);

    Weak<DisplayObject> popUp_;
    Weak<Group> popUpGroup_;
};

}  // namespace qb
