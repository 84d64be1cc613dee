/*
 * Gathers the game's settings for the library's services and registers them by type. Small
 * functions each build one configuration, with texts and starting values written here and
 * identifiers and hosts read through hostSetting() and addressOn(). provideConfiguration() calls
 * them and hands each result to provide(), so the host settings must be readable by the time it
 * runs.
 */
#include "game/config/QBConfig.hpp"

#include "game/catalogues/IngredientRecords.hpp"
#include "game/config/Constants.hpp"
#include "game/config/QBInteractionConfig.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/config/WebAddresses.hpp"
#include "qbkitlibrary/ads/QBAdsConfig.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "qbkitlibrary/remote/QBGTM.hpp"
#include "qbkitlibrary/social/sdk/QBFBConfig.hpp"
#include "qbkitlibrary/storage/QBSettingsConfig.hpp"
#include "qbkitlibrary/versions/QBVersion.hpp"

namespace mellotop {
namespace {

// Builds the starting values of the saved settings: no recipes found, nothing shared, the first
// game still to come, and a flag for each ingredient.
QBSettingsConfig settingsConfig() {
    using namespace settingsKeys;
    using enum Ingredient;
    Json defaults{
        {kRecipesUnlocked, Json::object()}, {kRecipesUnlockedCount, 0}, {kFacebookShareKey, false}, {firstPlay, true}};
    // All ingredients are set to locked first and the four starters are then switched to true. In
    // the other order this loop would lock the starters again.
    for (const auto& [id, record] : ingredientRecords()) defaults[ingredientId(id)] = false;
    for (const Ingredient id : {kChocolate, kVanilla, kChocSyrup, kBananaIcing}) defaults[ingredientId(id)] = true;
    return {defaults};
}

QBAnalyticsConfig analyticsConfig() {
    QBAnalyticsConfig config{.url = addressOn("analytics.host", "/json/mellotop.json")};
    // The store's name is part of the setting's key as well as the key in both maps, so its
    // spelling and capitals matter: "iOS" reads "analytics.propertyId.iOS" and
    // "analytics.flurry.iOS".
    for (const std::string store : {"iOS", "android", "amazon"}) {
        config.propertyId[store] = hostSetting("analytics.propertyId." + store);
        config.flurry[store] = hostSetting("analytics.flurry." + store);
    }
    return config;
}

// The %{device_name} and %{store_name} marks stay in the texts as they are; nothing here fills
// them in.
QBFBConfig socialConfig() {
    return {.appId = hostSetting("facebook.appId"),
            .shareInfo = {.name = "Mellotop",
                          .caption = "Free Game for %{device_name}",
                          .link = addressOn("app.siteHost", "/app/mellotop/"),
                          .description = "I am playing Mellotop! Come and give it a try! "
                                         "Available for FREE on %{store_name}."}};
}

QBAdsConfig adsConfig() {
    // The three stores share one host and differ only in the file they ask for.
    return {.urliOS = addressOn("ads.host", "/ads/mellotop-ads-ios.json"),
            .urlAndroid = addressOn("ads.host", "/ads/mellotop-ads-and.json"),
            .urlAmazon = addressOn("ads.host", "/ads/mellotop-ads-amz.json")};
}

QBLocalNotificationsConfig localNotificationsConfig() {
    // Filed under kReminder, the constant that the header shares, so that other code can name this
    // entry without repeating the string.
    return {.entries = {
                {kReminder, {.alert = "Do I smell cupcakes? Come play Mellotop!", .badge = 0, .sound = "default"}}}};
}

QBTagsManagerConfig tagsManagerConfig() {
    return {.appleId = hostSetting("tagsManager.appleId"),
            .googleId = hostSetting("tagsManager.googleId"),
            .amazonId = hostSetting("tagsManager.amazonId"),
            .fileList = {"DefaultTagsData/IngredientsUnlock.json"}};
}

}  // namespace

void provideConfiguration() {
    // Each value is registered under the type in angle brackets, which is how it is asked for
    // later, so that type has to stay the one its reader requires.
    provide<ConfigQB>(ConfigQB{.appstoreID = hostSetting("app.appstoreID"),
                               .androidBundle = hostSetting("app.androidBundle"),
                               .nookAppEAN = hostSetting("stores.nookAppEAN")});
    provide<QBStore>(QBStore{.google = true});
    provide<QBRequireConfig>(QBRequireConfig{{{"widget", "qbkitlibrary.widgetLibrary.widget"}}});

    provide<QBSettingsConfig>(settingsConfig());
    provide<QBAnalyticsConfig>(analyticsConfig());
    provide<QBLocalNotificationsConfig>(localNotificationsConfig());
    provide<QBTagsManagerConfig>(tagsManagerConfig());
    provide<QBInteractionConfig>(interactionConfig());
    // interactionConfig() calls ratingConfig() as well, so the rating prompt and this entry carry
    // the same texts.
    provide<QBRatingConfig>(ratingConfig());
    provide<QBVersionConfig>(QBVersionConfig{.version = 1});

    provide<QBFBConfig>(socialConfig());

    provide<QBAdsConfig>(adsConfig());
    provide<QBMoreGamesConfig>(QBMoreGamesConfig{.url = addressOn("ads.moreGamesHost", "/?from=mellotop")});
}

}  // namespace mellotop
