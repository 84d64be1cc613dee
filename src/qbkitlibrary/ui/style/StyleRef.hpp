#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace qb {

/// Names a style within its section of a style sheet.
using StyleKey = std::variant<int, std::string>;

/// The styles of one kind.
template <class Style>
using StyleSection = std::map<StyleKey, Style>;

/// A style as a caller asks for it: by its key, as the style itself, or as a function that builds it each time.
template <class Style>
class StyleRef {
public:
    /// No style.
    StyleRef() = default;
    StyleRef(int key) : key_(key) {}
    StyleRef(const char* key) : key_(key) {}
    StyleRef(std::string key) : key_(std::move(key)) {}
    StyleRef(std::same_as<Style> auto style) : builder_([style] { return style; }) {}
    StyleRef(std::invocable auto builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return key_ || builder_; }
    /// The key, if the style is to be looked up.
    const std::optional<StyleKey>& key() const { return key_; }
    /// The style of a reference that is no key.
    Style build() const { return builder_(); }

private:
    std::optional<StyleKey> key_;
    std::function<Style()> builder_;
};

struct StyleSheet;
/// The module of the current style factories, whose defaults keep to the screen as it was when it loaded.
class DefaultStyleSheet;

/// The sheet in which a key is looked up: one that outlives the call, the one under a module path, or the default.
class StyleSheetRef {
public:
    StyleSheetRef() = default;
    StyleSheetRef(const StyleSheet& sheet) : sheet_(&sheet) {}
    StyleSheetRef(const char* modulePath) : modulePath_(modulePath) {}
    StyleSheetRef(std::string modulePath) : modulePath_(std::move(modulePath)) {}

    /// Whether it names a sheet of its own, not the default one.
    explicit operator bool() const { return sheet_ || !modulePath_.empty(); }
    const StyleSheet* sheet() const { return sheet_; }
    const std::string& modulePath() const { return modulePath_; }

private:
    const StyleSheet* sheet_ = nullptr;
    std::string modulePath_;
};

}  // namespace qb
