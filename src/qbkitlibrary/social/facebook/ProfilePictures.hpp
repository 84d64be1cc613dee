#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Callback.hpp"
#include "engine/files/FileRef.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Which of a user's pictures is wanted.
struct PictureRequestParams {
    std::string type;  ///< Such as "square".
    /// In content units; the picture comes at the screen's resolution.
    std::optional<double> width, height;
    std::map<std::string, std::string> otherParams;
};

struct PictureQuery {
    std::string userId = "me";
    PictureRequestParams requestParams;
    bool invalidateCache = false;
    /// Receives the downloaded file, or nothing.
    Callback<std::optional<FileRef>> callback;
};

struct UserPicture {
    Json user;
    std::optional<FileRef> picture;
};

struct PictureListQuery {
    std::vector<Json> userList;  ///< User records, each with its "id".
    PictureRequestParams requestParams;
    Callback<std::vector<UserPicture>> callback;
};

/// Fetches pictures in two steps, the address and then the file, and remembers both for the run.
class ProfilePictures : public Owner {
public:
    /// Asks the graph API for a path, and hands on the decoded answer, or null.
    using Lookup = std::function<void(const std::string& path, Callback<Json> onAnswer)>;

    /// The look-up that needs no session: a plain web request.
    static void lookUpOnTheWeb(const std::string& path, Callback<Json> onAnswer);

    explicit ProfilePictures(Lookup lookup = lookUpOnTheWeb) : lookup_(std::move(lookup)) {}

    /// Answers at once when the picture has been fetched before and its file is still there.
    void getPicture(const PictureQuery& query);
    /// Fetches one after the other, and answers once, in the order of the users.
    void getUserListPictures(PictureListQuery query);
    /// Drops the user's addresses, also those that are still on their way.
    void forget(const std::string& userId) { addresses_.erase(userId); }

private:
    using AddressesByKey = std::map<std::string, std::string>;
    struct ListWalk;

    void requestPictureURL(const PictureQuery& query, std::function<void(const std::string& url)> onAddress);
    void downloadPictureURL(const std::string& url, const PictureQuery& query);
    void continueWalk(const Ref<ListWalk>& walk);

    Lookup lookup_;
    std::map<std::string, Ref<AddressesByKey>> addresses_;
    std::set<std::string> downloads_;  ///< The addresses whose files have been fetched.
};

}  // namespace qb
