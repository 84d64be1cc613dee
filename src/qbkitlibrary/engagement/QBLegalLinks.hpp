#pragma once

#include "engine/display/TextAlign.hpp"
#include "qbkitlibrary/audio/SoundInfo.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/Signal.hpp"
#include "qbkitlibrary/ui/text/TextStyle.hpp"

namespace qb {

struct ExternalLinkStyle {
    TextStyle text{.size = 12, .color = Color::gray(0)};
    std::optional<double> lineYOffset;  ///< From the text's centre to its underline; by default its bottom edge.
    double lineStrokeWidth = 1.5;
};

struct LegalLinksParams {
    ExternalLinkStyle style;
    SoundRef buttonSound;
    bool breakLine = false;                   ///< Puts the privacy policy on a line of its own, above.
    TextAlign alignPolicy = TextAlign::left;  ///< Where it then stands.
};

/// Underlined links to the maker's legal pages, which open in a web view.
namespace QBLegalLinks {

inline const Signal<> kWebviewOpen{"QBLegalLinks", "webview", "open"};
inline const Signal<> kWebviewClose{"QBLegalLinks", "webview", "close"};

/// Each page's address for this application and the current locale; empty while its host is not set.
std::string getTermsOfServiceUrl();
std::string getPrivacyPolicyUrl();

/// Each is one link, centred on its position.
Ref<Group> newTermsOfService(const LegalLinksParams& params = {});
Ref<Group> newPrivacyPolicy(const LegalLinksParams& params = {});
/// Both links and the word that joins them, anchored as a whole.
Ref<Group> newPrivacyPolicyAndTermsOfService(const LegalLinksParams& params = {});

}  // namespace QBLegalLinks
}  // namespace qb
