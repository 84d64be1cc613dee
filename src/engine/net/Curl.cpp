#include "engine/net/Curl.hpp"

#include <dlfcn.h>

#include "engine/base/Console.hpp"

namespace engine {
namespace {

constexpr const char* library = "libcurl.so.4";

template <class Function>
bool bind(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));  // NOLINT(*-reinterpret-cast): how dlsym is used
    return function != nullptr;
}

std::optional<Curl> open() {
    // Never closed: its global state lives until the program ends, as it would had the program been linked to it.
    void* const handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::nullopt;
    Curl functions{};
    const bool isComplete =
        bind(handle, "curl_global_init", functions.globalInit) &&
        bind(handle, "curl_global_cleanup", functions.globalCleanup) &&
        bind(handle, "curl_multi_init", functions.multiInit) &&
        bind(handle, "curl_multi_cleanup", functions.multiCleanup) &&
        bind(handle, "curl_multi_add_handle", functions.multiAddHandle) &&
        bind(handle, "curl_multi_remove_handle", functions.multiRemoveHandle) &&
        bind(handle, "curl_multi_perform", functions.multiPerform) &&
        bind(handle, "curl_multi_poll", functions.multiPoll) &&
        bind(handle, "curl_multi_info_read", functions.multiInfoRead) &&
        bind(handle, "curl_easy_init", functions.easyInit) &&
        bind(handle, "curl_easy_cleanup", functions.easyCleanup) &&
        bind(handle, "curl_easy_setopt", functions.easySetopt) &&
        bind(handle, "curl_easy_getinfo", functions.easyGetinfo) &&
        bind(handle, "curl_easy_strerror", functions.easyStrerror) &&
        bind(handle, "curl_easy_unescape", functions.easyUnescape) &&
        bind(handle, "curl_slist_append", functions.slistAppend) &&
        bind(handle, "curl_slist_free_all", functions.slistFreeAll) && bind(handle, "curl_url", functions.url) &&
        bind(handle, "curl_url_cleanup", functions.urlCleanup) && bind(handle, "curl_url_set", functions.urlSet) &&
        bind(handle, "curl_url_get", functions.urlGet) && bind(handle, "curl_free", functions.free);
    if (isComplete) return functions;
    dlclose(handle);
    return std::nullopt;
}

}  // namespace

const Curl* curl() {
    static const std::optional<Curl> functions = [] {
        auto opened = open();
        if (!opened) print("WARNING : Network - cannot open {}: no address can be reached", library);
        return opened;
    }();
    return functions ? &*functions : nullptr;
}

}  // namespace engine
