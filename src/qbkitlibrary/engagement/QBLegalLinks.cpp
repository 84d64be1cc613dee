/*
 * Builds underlined links to legal pages and opens the page in a web view when one is tapped. The
 * address comes from a host setting, the bundle id and the locale; `newLink` ties it to a label
 * and a touch, and the pair sets two such links around a joining word. Label and address are fixed
 * when a link is built, so a change of locale or host takes a new link.
 */
#include "qbkitlibrary/engagement/QBLegalLinks.hpp"

#include "engine/display/TouchArea.hpp"
#include "engine/display/shapes/Line.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/engagement/PlainAddress.hpp"
#include "qbkitlibrary/engagement/contents/QBContentWebview.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb::QBLegalLinks {
namespace {

// Without build settings the `app` parameter is empty. Without a host the whole address is, since
// `plainAddress` then drops the path too.
std::string legalPageUrl(const std::string& hostKey) {
    const std::string bundleId = buildSettings() ? buildSettings()->bundleId : "";
    // The locale is one that the game supports or the default, never outside input, and goes in as it stands.
    return plainAddress(hostKey, fmt::format("/?app={}&locale={}", urlEscape(bundleId), i18n().getLocale()));
}

void openLegalPage(const std::string& title, const std::string& url) {
    const auto onClose = [](QBContentWebview& page) {
        // The notice goes out before the page removes itself, so listeners hear of the closing
        // first.
        notifications().notify(kWebviewClose);
        page.removeSelf();
    };
    make<QBContentWebview>(WebviewConfig{.link = url, .title = title, .onClose = onClose})->gameObject_start();
    notifications().notify(kWebviewOpen);
}

Ref<Group> newLink(const std::string& labelKey, const std::string& url, const LegalLinksParams& params) {
    const std::string label = i18n().t(labelKey);
    auto link = newGroup();
    const auto text = link->add(QBStyle::newText({.style = params.style.text, .label = label}));
    const Size size{text->width(), text->height()};

    const auto touchArea = link->emplace<TouchArea>(Bounds::around({}, {size.width, size.height + 5}));
    // The handler outlives `params`, so it captures copies of what it needs.
    touchArea->addEventListener<TouchEvent>(*link, [label, url, sound = params.buttonSound](const TouchEvent& event) {
        // The page opens when the touch ends; the other phases do nothing but are answered with
        // true as well.
        if (event.phase == TouchPhase::ended) {
            if (sound) qbAudio().playSound(sound);
            openLegalPage(label, url);
        }
        return true;
    });

    // Without an offset the line runs half the text's height below the centre, along its lower
    // edge.
    const double lineY = params.style.lineYOffset.value_or(size.height / 2);
    const auto underline = link->emplace<Line>(std::vector<Point>{{-size.width / 2, lineY}, {size.width / 2, lineY}});
    underline->strokeColor = params.style.text.color;
    underline->strokeWidth = params.style.lineStrokeWidth;
    return link;
}

}  // namespace

std::string getTermsOfServiceUrl() { return legalPageUrl("legal.termsHost"); }

std::string getPrivacyPolicyUrl() { return legalPageUrl("legal.privacyHost"); }

Ref<Group> newTermsOfService(const LegalLinksParams& params) {
    return newLink("QBLegalLinks Terms of Service", getTermsOfServiceUrl(), params);
}

Ref<Group> newPrivacyPolicy(const LegalLinksParams& params) {
    return newLink("QBLegalLinks Privacy Policy", getPrivacyPolicyUrl(), params);
}

// The joining word stays at x 0, and positions are those of centres. With a joint 20 wide, a
// policy of 80 and terms of 100, terms goes to 10 + 50 = 60 and policy to -10 - 40 = -50, so the
// edges meet.
Ref<Group> newPrivacyPolicyAndTermsOfService(const LegalLinksParams& params) {
    auto pair = newGroup();
    pair->anchorChildren = true;
    const auto joint =
        pair->add(QBStyle::newText({.style = params.style.text, .label = " " + i18n().t("QBLegalLinks and") + " "}));
    const auto policy = pair->add(newPrivacyPolicy(params));
    const auto terms = pair->add(newTermsOfService(params));

    const double halfJoint = joint->width() / 2;
    const double halfPolicy = policy->width() / 2;
    terms->x = halfJoint + terms->width() / 2;
    if (!params.breakLine) {
        policy->x = -halfJoint - halfPolicy;
        return pair;
    }
    // On a line of its own, policy sits one joint height higher, and stays centred over the joint
    // unless an alignment below moves it.
    policy->y = -joint->height();
    // With the widths above, 40 - 10 = 30 puts policy's left edge at -10, level with the joint's.
    if (params.alignPolicy == TextAlign::left) policy->x = halfPolicy - halfJoint;
    // Here 10 + 100 - 40 = 70 puts its right edge at 110, where terms ends.
    if (params.alignPolicy == TextAlign::right) policy->x = halfJoint + terms->width() - halfPolicy;
    return pair;
}

}  // namespace qb::QBLegalLinks
