/*
 * Modules are registered by path with a body that runs on first demand, and the value it returns
 * is then shared by later requests. A request is resolved to a definition through redirections,
 * earlier versions and the plain name, then checked against the type the caller asked for.
 * Failures along the way are reported and turned into null, except through loadExact, which
 * throws. Resolved definitions are remembered per path until a new definition is added.
 */
#include "qbkitlibrary/core/modules/QBRequire.hpp"

#include <optional>

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"

namespace qb {
namespace {

constexpr std::string_view kOldFilesFolder = "qbkitlibrary.old.";

struct ModuleLoadLoop : Error {
    explicit ModuleLoadLoop(const std::string& path) : Error("loop or previous error loading module '" + path + "'") {}
};

// The configuration is consulted first, so it can also override where the scene manager comes
// from.
std::optional<std::string> redirectionOf(const std::string& baseName) {
    if (const auto* config = findModule<QBRequireConfig>(); config && config->redirections.contains(baseName)) {
        return config->redirections.at(baseName);
    }
    if (baseName == kSceneManagerModule) return configQB().libPath + "ExternalLibraries." + baseName;
    return std::nullopt;
}

void sendModuleFailure(const std::string& path, const std::string& message) {
    sendErrorHit(fmt::format("QBRequire: require for '{}' failed with message: {}", path, message));
}

}  // namespace

std::string libraryPath(std::string_view name) { return configQB().libPath + std::string(name); }

// Repeated calls are harmless: the first definition stands and its body runs at most once, so a
// later onLoad for the same name is dropped.
void loadLibraryFunctions(std::string_view name, std::function<void()> onLoad) {
    const std::string path = libraryPath(name);
    auto& loader = engine::require<QBRequire>();
    loader.define(path, [onLoad = std::move(onLoad)](const std::string&) {
        if (onLoad) onLoad();
        return std::make_shared<FunctionsModule>();
    });
    loader.load<FunctionsModule>(path);
}

// A new definition may be a better match for a path already resolved, such as a version that had
// fallen back to the plain name, so the remembered results are dropped.
void QBRequire::defineBody(const std::string& path, const std::type_info& type, Body body) {
    // The first definition stands, so whoever needs a path may define it without knowing who else has.
    if (definitions_.try_emplace(path, Definition{.type = &type, .body = std::move(body)}).second) memo_.clear();
}

const QBRequire::Definition& QBRequire::loadExact(const std::string& path) {
    const auto found = definitions_.find(path);
    if (found == definitions_.end()) throw ModuleNotFound(path);
    Definition& definition = found->second;
    if (definition.value) return definition;
    if (!definition.body) throw ModuleLoadLoop(path);

    // The body is taken out before it runs, so a request for the same path from inside it meets
    // neither body nor value and throws instead of recursing. The reference stays valid even if
    // the body defines further modules, because inserting into a std::map does not move its
    // entries.
    definition.value = std::exchange(definition.body, nullptr)(path);
    expect(definition.value != nullptr, "module '{}' has no value", path);
    return definition;
}

const QBRequire::Definition* QBRequire::tryLoad(const std::string& path, bool reportFailure) {
    // Absence is settled here: a `ModuleNotFound` from inside a body is that module's failure.
    if (!definitions_.contains(path)) return nullptr;
    try {
        return &loadExact(path);
    } catch (const std::exception& error) {
        if (!reportFailure) return nullptr;
        // Only the first reported message is kept. Later attempts meet just the loop error, so the
        // stored message is what tells the original cause.
        const std::string& first = firstFailures_.try_emplace(path, error.what()).first->second;
        const bool repeated = dynamic_cast<const ModuleLoadLoop*>(&error) != nullptr;
        sendModuleFailure(path, repeated ? "(loop or previous error) " + first : error.what());
        return nullptr;
    }
}

// For "a.Foo-r2" the order is "qbkitlibrary.old.Foo-r2", then "a.Foo-r2", then "a.Foo". A request
// that names a version is not redirected.
const QBRequire::Definition* QBRequire::resolve(const std::string& path) {
    auto parts = ModulePath::split(path);
    std::string exactPath = path;
    if (const auto redirection = parts.version.empty() ? redirectionOf(parts.baseName) : std::nullopt) {
        const std::string requestedFolder = parts.folder;
        parts = ModulePath::split(*redirection);
        // A redirection without a folder stays in the requested one: "a.Foo" redirected to
        // "Foo-r1" becomes "a.Foo-r1".
        if (parts.folder.empty()) parts.folder = requestedFolder;
        exactPath = parts.folder + parts.versionedName();
    }

    const Definition* found = nullptr;
    if (!parts.version.empty()) found = tryLoad(std::string(kOldFilesFolder) + parts.versionedName(), false);
    // Without a version both paths are usually equal, and the test avoids trying and reporting the
    // same one twice.
    if (!found && exactPath != parts.unversioned()) found = tryLoad(exactPath, true);
    return found ? found : tryLoad(parts.unversioned(), true);
}

std::shared_ptr<void> QBRequire::loadRemembered(const std::string& path, const std::type_info& type) {
    const auto remembered = memo_.find(path);
    const Definition* definition = remembered != memo_.end() ? remembered->second : resolve(path);
    // Resolving may run bodies that define modules and clear the memo, so the entry is written by
    // path and not through the earlier iterator. Misses are not stored, which lets a later request
    // try again.
    if (definition) memo_[path] = definition;
    return valueOf(definition, path, type);
}

std::shared_ptr<void> QBRequire::valueOf(const Definition* definition, const std::string& path,
                                         const std::type_info& type) {
    if (!definition) return nullptr;
    // The value is held as a void pointer that the caller casts back, so the type must match
    // exactly; asking for a base class counts as another kind.
    if (*definition->type == type) return definition->value;
    sendModuleFailure(path, "the module is of another kind");
    return nullptr;
}

}  // namespace qb
