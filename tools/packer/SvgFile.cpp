/*
 * Reads an SVG file with libxml2 and copies it into a tree of plain `Node` values, after which the
 * libxml2 document is freed. The finished tree is then walked once to record ids and style
 * elements as pointers into it. Those pointers hold because an `SvgFile` can be neither copied nor
 * moved and its tree does not change after construction.
 */
#include "packer/SvgFile.hpp"

#include <memory>
#include <mutex>

#include <libxml/entities.h>
#include <libxml/parser.h>

#include "packer/Error.hpp"

namespace packer {
namespace {

std::string copyOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Takes ownership: the text is copied and then freed, so it must come from libxml2's allocator and
// not be used again.
std::string take(xmlChar* text) {
    std::string result = copyOf(text);
    xmlFree(text);
    return result;
}

void readAttributes(const xmlNode& element, Node& node) {
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        const std::string prefix = attribute->ns ? copyOf(attribute->ns->prefix) : "";
        // Drawing programs leave notes in namespaces of their own; "xlink:href" is the old spelling of "href".
        if (!prefix.empty() && prefix != "xml" && prefix != "xlink") continue;
        // "xlink:href" and "href" end up under the same key, and the later one in the element
        // wins. "xml:space" keeps its prefix. The final 1 has entity references replaced by their
        // text.
        node.attributes[(prefix == "xml" ? "xml:" : "") + copyOf(attribute->name)] =
            take(xmlNodeListGetString(element.doc, attribute->children, 1));
    }
}

// Recurses through the elements and keeps text in its place among them. Comments and processing
// instructions are dropped.
Node convert(const xmlNode& element) {
    Node node;
    node.name = copyOf(element.name);
    readAttributes(element, node);
    for (const xmlNode* child = element.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            node.children.push_back(convert(*child));
        } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            node.children.emplace_back().text = copyOf(child->content);
        }
    }
    return node;
}

Node parse(const std::filesystem::path& path) {
    static std::once_flag initialised;
    // Sources are read on several threads, and libxml2 wants its global set-up done once before
    // that.
    std::call_once(initialised, xmlInitParser);

    const std::string name = path.filename().string();
    if (!std::filesystem::is_regular_file(path)) throw Error("there is no file {}", path.string());
    // No network access, and no messages printed by libxml2 itself: the first line of its last
    // error goes into the exception.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        const std::string message = error && error->message ? error->message : "not XML";
        throw Error("{}, line {}: {}", name, error ? error->line : 0, message.substr(0, message.find('\n')));
    }
    return convert(*xmlDocGetRootElement(document.get()));
}

}  // namespace

std::optional<std::string> Node::attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

// `path_` is declared before `root_` and so is ready when `parse` reads it.
SvgFile::SvgFile(std::filesystem::path path) : path_(std::move(path)), root_(parse(path_)) { index(root_); }

const Node& SvgFile::element(const std::string& id) const {
    const auto found = ids_.find(id);
    if (found == ids_.end()) throw Error("{} has no id \"{}\"", path_.filename().string(), id);
    return *found->second;
}

void SvgFile::index(const Node& node) {
    // `emplace` leaves an existing entry alone and reports false, which is how a second use of an
    // id shows. An "xml:id" does not count, as it is stored under its full name.
    if (const auto id = node.attribute("id"); id && !ids_.emplace(*id, &node).second) {
        throw Error("{} uses the id \"{}\" twice", path_.filename().string(), *id);
    }
    if (node.name == "style") styles_.push_back(&node);
    for (const Node& child : node.children) index(child);
}

// Normalising lets "a/../b.svg" and "b.svg" share one entry. A map never moves its elements, so
// references given out earlier survive later calls. There is no lock, so a library belongs to one
// thread.
const SvgFile& SvgLibrary::open(const std::filesystem::path& path) {
    const auto normal = path.lexically_normal();
    return files_.try_emplace(normal, normal).first->second;
}

std::string escapeXml(const std::string& text) {
    return take(xmlEncodeSpecialChars(nullptr, reinterpret_cast<const xmlChar*>(text.c_str())));
}

}  // namespace packer
