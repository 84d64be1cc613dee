#pragma once

#include "qbkitlibrary/ui/style/StyleSheet.hpp"

// What the factories share. Their callers need none of it.
namespace qb::QBStyle {

/// One section of the style sheets, with its name for messages.
template <class Style>
struct Section {
    StyleSection<Style> StyleSheet::*member;
    std::string_view name;
};

/// The sheet that is named, or the default one, which may be null. A path that names no sheet is an error.
const StyleSheet* getStyleSheet(const StyleSheetRef& sheet, std::string_view operation = "getStyleSheet");

/// A key as messages show it: a text in double quotes, a number as it is.
std::string describeKey(const StyleKey& key);

/// Fails for a sheet that has been named and holds no style of a kind.
[[noreturn]] void failWithoutSection(const StyleSheetRef& sheet, std::string_view sectionName);

/// The section of the sheet that is named, or of the default one, which may be null. A named sheet must have it.
template <class Style>
const StyleSection<Style>* getSection(const StyleSheetRef& sheet, Section<Style> section) {
    const StyleSheet* resolved = getStyleSheet(sheet);
    if (!resolved) return nullptr;
    const StyleSection<Style>& styles = resolved->*section.member;
    if (sheet && styles.empty()) failWithoutSection(sheet, section.name);
    return &styles;
}

/// The style that a reference stands for within a section; nothing for no reference, and for a key that it lacks.
template <class Style>
std::optional<Style> lookUpStyle(const StyleRef<Style>& style, const StyleSection<Style>* styles) {
    if (!style) return std::nullopt;
    if (!style.key()) return style.build();
    if (!styles) return std::nullopt;
    const auto found = styles->find(*style.key());
    return found == styles->end() ? std::nullopt : std::optional(found->second);
}

/// The style that a reference stands for; nothing for no reference, and for a key that the section lacks. A named
/// sheet is resolved first, so that one without the section fails whatever the style.
template <class Style>
std::optional<Style> findStyle(const StyleRef<Style>& style, const StyleSheetRef& sheet, Section<Style> section) {
    return lookUpStyle(style, getSection(sheet, section));
}

/// The style that a reference stands for. Without one it fails in the name of the operation.
template <class Style>
Style getStyle(const StyleRef<Style>& style, const StyleSheetRef& sheet, Section<Style> section,
               std::string_view operation) {
    const StyleSection<Style>* styles = getSection(sheet, section);
    expect(style, "ERROR : QBStyle : {} - Trying to apply a style with ID nil", operation);
    if (auto found = lookUpStyle(style, styles)) return std::move(*found);
    throw Error(fmt::format("ERROR : QBStyle : {} - Style ID {} gave rise to non-table style nil", operation,
                            describeKey(*style.key())));
}

/// What `build` returns. Its error is raised again under a heading that says what was being built.
auto explainingFailure(std::string_view heading, std::invocable auto build) {
    try {
        return build();
    } catch (const Error& error) {
        throw Error(fmt::format("{}\n{}", heading, error.what()));
    }
}

}  // namespace qb::QBStyle
