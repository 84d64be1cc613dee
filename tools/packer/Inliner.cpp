/*
 * Writes a picture out as one SVG text, following its references as it goes. `document` walks the
 * picture's nodes; wherever `attributes` meets a reference it calls `define`, which copies the
 * target through `element` and thereby follows the target's own references in turn. Copies and
 * styles gather in `definitions_`, while the reference is rewritten to the copy's new id.
 */
#include "packer/Inliner.hpp"

#include <set>

#include "packer/Error.hpp"

namespace packer {
namespace {

/// What a root or a frame says about its place on the page, as opposed to what its contents inherit.
const std::set<std::string> pageAttributes = {"x", "y", "width", "height", "viewBox"};

// Strips blanks and quotes from both ends; text of nothing else becomes empty.
std::string unquoted(const std::string& text) {
    const auto first = text.find_first_not_of(" '\"");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" '\"") - first + 1);
}

// Serves a single document, as its ids and definitions build up over the call. It keeps the
// addresses of nodes and files, so these must stay where they are meanwhile.
class Inliner {
public:
    Inliner(SvgLibrary& library, const Node& picture) : library_(library), picture_(picture) {}

    std::string document(const SvgFile& file, Size size) {
        adoptStyles(file);
        // Whatever element the picture is, it becomes a nested `svg`. Dropping its x and y moves
        // it to the origin, while its width, height and viewBox stay.
        std::string body = "<svg" + attributes(file, picture_, {"x", "y"}) + ">" + children(file, picture_) + "</svg>";
        // A frame inherits from its root; a picture that is the root has its attributes written
        // already.
        if (&picture_ != &file.root()) body = underRoot(file, body);
        // The body has to be complete by now, since building it is what fills `definitions_`.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>{}</svg>)",
                           size.width, size.height, definitions_, body);
    }

private:
    /// Wraps `content` so that it inherits from the root of its own file.
    std::string underRoot(const SvgFile& file, const std::string& content) {
        return "<g" + attributes(file, file.root(), pageAttributes) + ">" + content + "</g>";
    }

    std::string element(const SvgFile& file, const Node& node, const std::string& extra = "") {
        return fmt::format("<{0}{1}{2}>{3}</{0}>", node.name, extra, attributes(file, node, {}), children(file, node));
    }

    std::string children(const SvgFile& file, const Node& node) {
        std::string result;
        for (const Node& child : node.children) {
            // A node without a name is text.
            if (child.name.empty()) {
                result += escapeXml(child.text);
            } else if (child.name != "defs" && child.name != "style") {
                result += element(file, child);
            }
        }
        return result;
    }

    std::string attributes(const SvgFile& file, const Node& node, const std::set<std::string>& skipped) {
        std::string result;
        for (const auto& [key, value] : node.attributes) {
            // Ids are dropped because copies get fresh ones, and elements of different files could
            // otherwise clash. Skipping comes before `define`, so a skipped attribute pulls
            // nothing in.
            if (key == "id" || skipped.contains(key)) continue;
            const std::string local = key == "href" ? "#" + define(file, value) : withLocalUrls(file, value);
            result += fmt::format(" {}=\"{}\"", key, escapeXml(local));
        }
        return result;
    }

    // Rewrites each reference inside a value: "url('shades.svg#sky')" becomes "url(#d0)" if it is
    // the first element copied. The search goes on from the replaced text, which holds no further
    // "url(".
    std::string withLocalUrls(const SvgFile& file, std::string value) {
        for (auto start = value.find("url("); start != std::string::npos; start = value.find("url(", start)) {
            start += std::string_view("url(").size();
            const auto end = value.find(')', start);
            if (end == std::string::npos) throw Error("\"{}\" lacks its closing bracket", value);
            value.replace(start, end - start, "#" + define(file, unquoted(value.substr(start, end - start))));
        }
        return value;
    }

    /// Replaces each "{key}" by the picture's "data-key".
    std::string filledIn(std::string reference) const {
        for (auto start = reference.find('{'); start != std::string::npos; start = reference.find('{', start)) {
            const auto end = reference.find('}', start);
            if (end == std::string::npos) throw Error("\"{}\" lacks its closing brace", reference);
            const std::string key = "data-" + reference.substr(start + 1, end - start - 1);
            const auto value = picture_.attribute(key);
            if (!value) throw Error("\"{}\" needs a {} on the frame", reference, key);
            reference.replace(start, end - start + 1, *value);
            // Continues behind the inserted value, so braces within it are not filled in again.
            start += value->size();
        }
        return reference;
    }

    /// Copies the element that a reference names into the definitions, once, and returns the copy's id.
    std::string define(const SvgFile& from, const std::string& written) {
        const std::string reference = filledIn(written);
        const auto hash = reference.find('#');
        if (hash == std::string::npos) throw Error("the reference \"{}\" names no id", reference);
        // A reference that starts with "#" stays in the file where it was written; a path is taken
        // relative to that file's folder.
        const SvgFile& file = hash == 0 ? from : library_.open(from.path().parent_path() / reference.substr(0, hash));
        const Node& target = file.element(reference.substr(hash + 1));

        // Must precede the lookup: a target still being copied has an id already and would pass
        // for a finished one.
        if (unfinished_.contains(&target)) throw Error("\"{}\" refers to itself", reference);
        // The id is settled before the copy starts, so targets met on the way get later numbers:
        // d0 may lead to d1. Later insertions leave `entry` valid, as a map's iterators survive
        // them.
        const auto [entry, isNew] = ids_.try_emplace(&target, fmt::format("d{}", ids_.size()));
        if (isNew) {
            adoptStyles(file);
            unfinished_.insert(&target);
            const std::string copy = element(file, target, fmt::format(" id=\"{}\"", entry->second));
            unfinished_.erase(&target);
            // Added only once complete, so the definitions that this one needs stand before it and
            // not inside it.
            definitions_ += underRoot(file, copy);
        }
        return entry->second;
    }

    void adoptStyles(const SvgFile& file) {
        // The styles of a file go in once, however many of its elements are copied.
        if (!styledFiles_.insert(&file).second) return;
        for (const Node* style : file.styles()) definitions_ += element(file, *style);
    }

    SvgLibrary& library_;
    const Node& picture_;
    std::string definitions_;
    std::map<const Node*, std::string> ids_;
    // The chain of targets being copied at the moment; meeting one of them again is a circle.
    std::set<const Node*> unfinished_;
    std::set<const SvgFile*> styledFiles_;
};

}  // namespace

std::string inlinePicture(SvgLibrary& library, const SvgFile& file, const Node& picture, Size size) {
    return Inliner(library, picture).document(file, size);
}

}  // namespace packer
