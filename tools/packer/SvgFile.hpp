#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace packer {

/// An XML element, or a run of text when `name` is empty.
struct Node {
    std::string name;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Node> children;

    std::optional<std::string> attribute(const std::string& key) const;
};

/// A parsed SVG file whose elements can be looked up by id.
class SvgFile {
public:
    /// Throws `Error` when the file is missing or malformed, or uses an id twice.
    explicit SvgFile(std::filesystem::path path);
    ~SvgFile() = default;
    SvgFile(const SvgFile&) = delete;
    SvgFile& operator=(const SvgFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const Node& root() const { return root_; }
    /// The file's `<style>` elements, wherever they stand.
    const std::vector<const Node*>& styles() const { return styles_; }
    /// Throws `Error` when no element has that id.
    const Node& element(const std::string& id) const;

private:
    void index(const Node& node);

    std::filesystem::path path_;
    Node root_;
    std::map<std::string, const Node*> ids_;
    std::vector<const Node*> styles_;
};

/// Parses each file once, however many frames refer to it.
class SvgLibrary {
public:
    const SvgFile& open(const std::filesystem::path& path);

private:
    std::map<std::filesystem::path, SvgFile> files_;
};

/// Makes `text` safe as XML content or as an attribute's value.
std::string escapeXml(const std::string& text);

}  // namespace packer
