/*
 * Turns a user and a wanted size into a picture file. The look-up asks for the picture's address,
 * which is remembered per user and kind of picture; the download then stores the file under a name
 * derived from that address. Either step can be answered from memory, in which case the callback
 * runs before the call returns. Lists of users go through the same two steps, one user at a time.
 */
#include "qbkitlibrary/social/facebook/ProfilePictures.hpp"

#include <cmath>

#include "engine/files/Files.hpp"
#include "engine/net/Digest.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/social/facebook/Graph.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {
namespace {

std::string pictureKey(const PictureRequestParams& params) {
    if (!params.type.empty()) return "pictureURL_" + params.type;
    return params.width && params.height ? fmt::format("pictureURL_{}x{}", *params.width, *params.height)
                                         : "pictureURL";
}

std::string picturePath(const std::string& userId, const PictureRequestParams& params) {
    // 50 units on a screen with 2 pixels per point are requested as 100 pixels.
    const auto inPixels = [](double units) { return std::to_string(std::lround(units * viewport().pixelsPerPoint())); };
    auto query = params.otherParams;
    if (!params.type.empty()) query["type"] = params.type;
    if (params.width) query["width"] = inPixels(*params.width);
    if (params.height) query["height"] = inPixels(*params.height);

    // With redirect=false the graph API answers with JSON that holds the address, instead of
    // redirecting to the image.
    std::string path = graph::path(userId, "picture") + "?redirect=false&";
    for (const auto& [name, value] : query) path += graph::escaped(name) + "=" + graph::escaped(value) + "&";
    return path;
}

/// Named by a digest of the whole address: no two pictures share a file, and no address picks one of ours.
FileRef pictureFileFor(const std::string& url) {
    // Only the path decides, so a ".png" inside the query does not count. An address that cannot
    // be parsed has an empty path here and gets ".jpg".
    const bool isPng = Url::parse(url).value_or(Url{}).path.ends_with(".png");
    return {"fbpicture-" + sha1Hex(url) + (isPng ? ".png" : ".jpg"), Directory::temporary};
}

void deliverPicture(const PictureQuery& query, const std::optional<FileRef>& picture) {
    try {
        // An exception from the receiver is printed and stops here, so it does not travel on into
        // the code that delivered the picture.
        query.callback.unguarded(picture);
    } catch (const std::exception& error) {
        print("Failed in downloadPictureCallback callback: {}", error.what());
    }
}

}  // namespace

// The number of pictures fetched is also the index of the next user, so each step must add exactly
// one entry.
struct ProfilePictures::ListWalk {
    PictureListQuery query;
    std::vector<UserPicture> fetched;
};

void ProfilePictures::lookUpOnTheWeb(const std::string& path, Callback<Json> onAnswer) {
    const auto decode = [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        onAnswer(!response.isError && response.status == 200 ? decodeJson(response.body) : Json());
    };
    http().request({.url = graph::address("v2.5/" + path)}, {runtime(), decode});
}

void ProfilePictures::getPicture(const PictureQuery& query) {
    requestPictureURL(query, [this, query](const std::string& url) { downloadPictureURL(url, query); });
}

void ProfilePictures::requestPictureURL(const PictureQuery& query, std::function<void(const std::string&)> onAddress) {
    auto& cache = addresses_[query.userId];
    if (!cache) cache = std::make_shared<AddressesByKey>();
    const std::string key = pictureKey(query.requestParams);
    if (query.invalidateCache) cache->erase(key);
    // The address is handed on as a copy, because the receiver may call forget or invalidate the
    // entry while it still uses the text.
    if (cache->contains(key)) return onAddress(std::string(cache->at(key)));

    // The answer goes into the map that was current when the request began. If forget has dropped
    // that map meanwhile, a late answer lands in the detached one and cannot reappear under the
    // same user id.
    const auto onAnswer = [cache, key, onAddress = std::move(onAddress)](const Json& answer) {
        const std::string url = textOf(memberOf(answer, "data"), "url").value_or("");
        // A failed look-up is not remembered, so the next query asks again.
        if (!url.empty()) (*cache)[key] = url;
        onAddress(url);
    };
    lookup_(picturePath(query.userId, query.requestParams), {*this, onAnswer});
}

void ProfilePictures::downloadPictureURL(const std::string& url, const PictureQuery& query) {
    if (url.empty()) return deliverPicture(query, std::nullopt);
    if (query.invalidateCache) downloads_.erase(url);
    const FileRef file = pictureFileFor(url);
    // Both tests are needed: the set tells that the file was fetched in this run, and the
    // temporary file may have been removed since.
    if (downloads_.contains(url) && files().exists(file.filename, file.baseDir)) return deliverPicture(query, file);

    const auto onDownloaded = [this, url, file, query](const HttpResponse& response) {
        if (!response.isSuccess()) return deliverPicture(query, std::nullopt);
        downloads_.insert(url);
        deliverPicture(query, file);
    };
    http().request({.url = url, .saveAs = file}, {*this, onDownloaded});
}

void ProfilePictures::getUserListPictures(PictureListQuery query) {
    continueWalk(std::make_shared<ListWalk>(ListWalk{std::move(query)}));
}

void ProfilePictures::continueWalk(const Ref<ListWalk>& walk) {
    // An empty user list ends here at once, with an empty result.
    if (walk->fetched.size() == walk->query.userList.size()) return walk->query.callback(walk->fetched);
    // The reference points into the walk's own list; the callback below keeps it valid by holding
    // the walk.
    const Json& user = walk->query.userList[walk->fetched.size()];
    const auto onPicture = [this, walk, &user](const std::optional<FileRef>& picture) {
        // A picture that could not be had is entered as nothing, so the results stay in step with
        // the users.
        walk->fetched.push_back({user, picture});
        // Remembered pictures answer at once, so a direct call would nest one level deeper for
        // each user. The timer lets this call return first.
        QBTimer::performWithDelay(*this, 0ms, [this, walk] { continueWalk(walk); });
    };
    getPicture(
        {.userId = graph::idOf(user), .requestParams = walk->query.requestParams, .callback = {*this, onPicture}});
}

}  // namespace qb
