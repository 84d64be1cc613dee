/*
 * Opens libcurl at run time and hands out a table of its functions. The first call of curl() runs
 * open(), which loads the library and binds the functions by name; later calls return the same
 * table, or null again. Nothing here calls curl_global_init(), so the user of the table must do
 * that before starting a transfer.
 */
#include "engine/net/Curl.hpp"

#include <dlfcn.h>

#include "engine/base/Console.hpp"
#include "engine/base/LibrarySymbols.hpp"

namespace engine {
namespace {

constexpr const char* library = "libcurl.so.4";

std::optional<Curl> open() {
    // Never closed: its global state lives until the program ends, as it would had the program been linked to it.
    void* const handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::nullopt;
    Curl functions{};
    // The chain stops at the first name that the library lacks. A table with a null entry is not
    // handed out, so callers need to test only the pointer from curl().
    const bool isComplete =
        bindSymbol(handle, "curl_global_init", functions.globalInit) &&
        bindSymbol(handle, "curl_global_cleanup", functions.globalCleanup) &&
        bindSymbol(handle, "curl_multi_init", functions.multiInit) &&
        bindSymbol(handle, "curl_multi_cleanup", functions.multiCleanup) &&
        bindSymbol(handle, "curl_multi_add_handle", functions.multiAddHandle) &&
        bindSymbol(handle, "curl_multi_remove_handle", functions.multiRemoveHandle) &&
        bindSymbol(handle, "curl_multi_perform", functions.multiPerform) &&
        bindSymbol(handle, "curl_multi_poll", functions.multiPoll) &&
        bindSymbol(handle, "curl_multi_info_read", functions.multiInfoRead) &&
        bindSymbol(handle, "curl_easy_init", functions.easyInit) &&
        bindSymbol(handle, "curl_easy_cleanup", functions.easyCleanup) &&
        bindSymbol(handle, "curl_easy_setopt", functions.easySetopt) &&
        bindSymbol(handle, "curl_easy_getinfo", functions.easyGetinfo) &&
        bindSymbol(handle, "curl_easy_strerror", functions.easyStrerror) &&
        bindSymbol(handle, "curl_easy_unescape", functions.easyUnescape) &&
        bindSymbol(handle, "curl_slist_append", functions.slistAppend) &&
        bindSymbol(handle, "curl_slist_free_all", functions.slistFreeAll) &&
        bindSymbol(handle, "curl_url", functions.url) && bindSymbol(handle, "curl_url_cleanup", functions.urlCleanup) &&
        bindSymbol(handle, "curl_url_set", functions.urlSet) && bindSymbol(handle, "curl_url_get", functions.urlGet) &&
        bindSymbol(handle, "curl_free", functions.free);
    if (isComplete) return functions;
    // The pointers bound so far lead into the library and must not outlive this call; they are
    // dropped with the local table.
    dlclose(handle);
    return std::nullopt;
}

}  // namespace

const Curl* curl() {
    // Initialised once, even if threads race for it. A failure is kept as well, so the library is
    // not tried again.
    static const std::optional<Curl> functions = [] {
        auto opened = open();
        if (!opened) print("WARNING : Network - cannot open {}: no address can be reached", library);
        return opened;
    }();
    return functions ? &*functions : nullptr;
}

}  // namespace engine
