/*
 * Installs the configuration from the fixture's members at each launch, so a test changes
 * `config`, `store` or `options` and then restarts. Error hits land in `errorHits` through a hook.
 */
#include "support/qbkitlibrary/LibraryTest.hpp"

#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/JsonFile.hpp"
#include "qbkitlibrary/engagement/rating/QBRatingConfig.hpp"
#include "qbkitlibrary/versions/QBVersion.hpp"

namespace qb {

void LibraryTest::launch() {
    provide<ConfigQB>(config);
    provide<QBStore>(store);
    provide<QBVersionConfig>();
    provide<QBRatingConfig>();
    require<ErrorHits>().hook = [this](const std::string& text) { errorHits.push_back(text); };
}

void LibraryTest::restartInDebug() {
    config.debug = true;
    restart();
}

void LibraryTest::restartOn(const std::string& platformName, const std::string& platformVersion) {
    options.device.platformName = platformName;
    options.device.platformVersion = platformVersion;
    restart();
}

// Merges the key into what the file already holds, so earlier settings survive. A HostSettings
// that is already loaded is patched as well, since the write alone touches just the file.
void LibraryTest::setHostSetting(const std::string& key, const std::string& value) {
    Json overrides = readJsonObject("LibraryTest", "Settings.json", Directory::documents);
    overrides[key] = value;
    ASSERT_FALSE(files().write("Settings.json", Directory::documents, overrides.dump()));
    if (auto* loaded = findModule<HostSettings>()) loaded->values[key] = value;
}

}  // namespace qb
