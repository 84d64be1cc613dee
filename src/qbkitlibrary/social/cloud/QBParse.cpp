/*
 * Binds the game to one cloud client, the plug-in or a built-in substitute, and sends later calls
 * through that one pointer. The constructor makes the choice, sets the client up, saves the
 * installation and then listens for device tokens. Paged searches stand apart from the object:
 * their state travels from page to page inside the callbacks.
 */
#include "qbkitlibrary/social/cloud/QBParse.hpp"

#include "engine/native/Notifications.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "qbkitlibrary/notifications/NotificationScheduler.hpp"
#include "qbkitlibrary/social/facebook/QBFB.hpp"

namespace qb {
namespace {

// The page callback holds a share of this, which keeps the search alive between pages.
struct PagedSearch {
    QBParse::FindAllParams params;
    int offset = 0;
    ParseObjects found;
};

void fetchPage(const Ref<PagedSearch>& search) {
    const auto onPage = [search](const ParseObjects& page) {
        search->found.insert(search->found.end(), page.begin(), page.end());
        // A short page ends the walk. With a step of 100, 250 objects come as 100, 100 and 50;
        // exactly 200 objects take a third, empty page to end it.
        if (std::ssize(page) < search->params.step) {
            return QBParse::callCallback(search->params.callbacks.success)(search->found);
        }
        search->offset += search->params.step;
        fetchPage(search);
    };
    ParseQuery& query = *search->params.query;
    query.limit(search->params.step);
    query.skip(search->offset);
    // An error ends the search, and the objects found so far are not delivered.
    query.find({onPage, QBParse::callCallback(search->params.callbacks.error)});
}

}  // namespace

QBParse::QBParse() : client_(findPlugin<ParseClient>(ParseClient::name)) {
    if (!client_) {
        print("QBParse :: Warning :: {} is missing, using DummyQBParse instead.", ParseClient::name);
        client_ = &dummy_;
    }
    require<QBFB>();
    const auto* config = findModule<QBParseConfig>();
    expect(config, "QBParse :: ERROR :: Bad QBParseConfig.userVersion, expected number, got nil instead.");

    if (config->enableLocalDatastore) client_->enableLocalDatastore();
    client_->init(config->appId, config->clientKey);
    if (config->enableAutomaticUser) client_->enableAutomaticUser();
    // Without a token the installation is saved as it stands; on iOS the listener below adds the
    // token when it arrives.
    safeCall([this] { saveInstallation({}); });

    runtime().addEventListener<NotificationEvent>(*this, [this](const NotificationEvent& event) {
        const bool isRegistration = event.type == NotificationEvent::Type::remoteRegistration;
        if (isRegistration && event.token && platform().ios) saveInstallation(event.token);
    });
}

void QBParse::saveInstallation(const std::optional<std::string>& deviceToken) {
    const auto installation = client_->getCurrentInstallation();
    expect(installation, "QBParse :: ERROR :: There is no current installation.");
    if (deviceToken) installation->setDeviceToken(*deviceToken);
    installation->save();
}

ParseFacebookUtils& QBParse::FacebookUtils() {
    ParseFacebookUtils* own = client_->facebookUtils();
    return own ? *own : dummy_;
}

void QBParse::logInWithFacebook(const ParseLoginParams& params) {
    // A client that returns false has not taken the call, so the substitute answers in its place.
    if (!client_->logInWithFacebook(params)) dummy_.logInWithFacebook(params);
}

void QBParse::registerPush() {
    if (platform().android) return client_->subscribe("");
    auto* service = findPlugin<NotificationScheduler>(NotificationScheduler::enginePlugin);
    if (service && platform().ios) service->registerForPushNotifications();
}

void QBParse::findAll(FindAllParams params) {
    expect(params.query, "QBParse :: ERROR :: findAll needs a query.");
    // No page is shorter than 0 objects, so a step of 0 would keep the walk going for good.
    if (params.step < 1) params.step = FindAllParams::defaultStep;
    fetchPage(std::make_shared<PagedSearch>(PagedSearch{std::move(params)}));
}

}  // namespace qb
