#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/modules/ModulePath.hpp"

namespace qb {

/// The base name under which the scene manager is asked for; requests go to the library's own copy.
inline constexpr std::string_view kSceneManagerModule = "SceneManager";

/// Optional: sends requests for a base name to another module path, which may carry a version.
struct QBRequireConfig {
    std::map<std::string, std::string> redirections;
};

/// No module is defined under the path, as opposed to one that exists and failed to load.
struct ModuleNotFound : Error {
    explicit ModuleNotFound(const std::string& path) : Error("module '" + path + "' not found") {}
};

/// Finds modules by dotted path, for those that are named by data: contents, back ends, levels, earlier versions.
/// Code that knows the type it wants calls `require<Module>()` instead.
class QBRequire {
public:
    /// Puts a module under the path. Its body runs at most once, at the first request, and returns a shared pointer.
    template <std::invocable<const std::string&> Body>
    void define(const std::string& path, Body body) {
        using Value = typename std::invoke_result_t<Body, const std::string&>::element_type;
        defineBody(path, typeid(Value), std::move(body));
    }

    /// Puts the runtime's `require<Module>()` under the path.
    template <class Module>
    void define(const std::string& path) {
        define(path, [](const std::string&) {
            return std::shared_ptr<Module>(&engine::require<Module>(), [](Module*) { /* the runtime owns it */ });
        });
    }

    /// The module that the path resolves to, remembered per path. Null when it is absent or fails; never throws.
    template <class Value>
    std::shared_ptr<Value> load(const std::string& path) {
        return std::static_pointer_cast<Value>(loadRemembered(path, typeid(Value)));
    }

    /// The same, resolving redirections and versions afresh.
    template <class Value>
    std::shared_ptr<Value> require(const std::string& path) {
        return std::static_pointer_cast<Value>(valueOf(resolve(path), path, typeid(Value)));
    }

    /// The module under exactly this path. Throws `ModuleNotFound`, or whatever made the module fail.
    template <class Value>
    std::shared_ptr<Value> oldRequire(const std::string& path) {
        const Definition& definition = loadExact(path);
        expect(*definition.type == typeid(Value), "module '{}' is of another kind", path);
        return std::static_pointer_cast<Value>(definition.value);
    }

private:
    using Body = std::function<std::shared_ptr<void>(const std::string& path)>;

    struct Definition {
        const std::type_info* type = nullptr;
        /// Taken out when it runs: a definition with neither body nor value is still loading, or has failed.
        Body body;
        std::shared_ptr<void> value;
    };

    void defineBody(const std::string& path, const std::type_info& type, Body body);
    const Definition& loadExact(const std::string& path);
    const Definition* tryLoad(const std::string& path, bool reportFailure);
    const Definition* resolve(const std::string& path);
    std::shared_ptr<void> loadRemembered(const std::string& path, const std::type_info& type);
    std::shared_ptr<void> valueOf(const Definition* definition, const std::string& path, const std::type_info& type);

    std::map<std::string, Definition> definitions_;
    std::map<std::string, const Definition*> memo_;
    std::map<std::string, std::string> firstFailures_;
};

/// The library's module path for the name, such as "qbkitlibrary.QBUtil" for "QBUtil".
std::string libraryPath(std::string_view name);

/// Stands for a module that is only functions, such as the string helpers, so that it too is loaded by its path, once.
struct FunctionsModule {};

/// Puts the runtime's module under the library's path for the name and loads it from there, as the library loads its
/// own modules. A failure is reported, and the caller goes on without the module.
template <class Module>
void loadLibraryModule(std::string_view name) {
    const std::string path = libraryPath(name);
    auto& loader = engine::require<QBRequire>();
    loader.define<Module>(path);
    loader.load<Module>(path);
}

/// Puts a module of functions under the library's path for the name and loads it. Its loading runs `onLoad`, which
/// loads what the functions stand on and sets up their shared state.
void loadLibraryFunctions(std::string_view name, std::function<void()> onLoad = {});

}  // namespace qb
