/*
 * Turns an HTML mail body into plain text in one pass from tag to tag. Entities are decoded only
 * after the tags are gone, so that a "&lt;" in the text is not taken for the start of one.
 */
#include "engine/native/Mail.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, char> htmlEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                              {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

// Output is not looked at again, so "&amp;lt;" becomes "&lt;" and not "<".
std::string withoutEntities(std::string_view html) {
    std::string text;
    while (!html.empty()) {
        const auto* entity = std::ranges::find_if(htmlEntities, [&](auto& row) { return html.starts_with(row.first); });
        const bool isEntity = entity != std::end(htmlEntities);
        text += isEntity ? entity->second : html.front();
        html.remove_prefix(isEntity ? entity->first.size() : 1);
    }
    return text;
}

std::string_view addressOfAnchor(std::string_view tag) {
    const auto quote = tag.find_first_of("'\"", tag.find("href"));
    if (quote == std::string_view::npos) return {};
    // If the closing quote is missing, the count becomes huge and `substr` stops at the end of the
    // tag.
    return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
}

}  // namespace

std::string Mail::plainBody() const {
    if (!isBodyHtml) return body;
    std::string text;
    std::string_view rest = body;
    std::string_view address;
    // A "<" without a ">" ends the loop and stays in the text with all that follows it.
    for (std::size_t open = 0, close = 0; (close = rest.find('>', open = rest.find('<'))) != std::string_view::npos;) {
        text += rest.substr(0, open);
        const auto tag = rest.substr(open + 1, close - open - 1);
        if (tag.starts_with("br") || tag == "/p") text += '\n';
        if (tag.starts_with("a ")) address = addressOfAnchor(tag);
        // `<a href="x">Shop</a>` gives "Shop x". The address is cleared, so a stray second "</a>"
        // adds nothing.
        if (tag == "/a" && !address.empty()) (text += ' ') += std::exchange(address, {});
        rest.remove_prefix(close + 1);
    }
    return withoutEntities(text += rest);
}

}  // namespace engine
