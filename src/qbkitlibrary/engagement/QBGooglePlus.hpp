#pragma once

#include "engine/native/Plugins.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The values of both are the plug-in's codes.
enum class PlusOneSize { ButtonSizeSmall, ButtonSizeMedium, ButtonSizeTall, ButtonSizeStandard };
enum class PlusOneAnnotation { AnnotationTypeNone, AnnotationTypeBubble, AnnotationTypeInline };

/// The plug-in "QBNGooglePlus".
class GooglePlusPlugin : public Plugin {
public:
    static constexpr const char* name = "QBNGooglePlus";

    virtual void init(const std::string& bundleId) = 0;
    /// Shows the button with its top-left corner at that native pixel.
    virtual void createPlusOneButton(Point corner, PlusOneSize size, PlusOneAnnotation annotationType) = 0;
    virtual void removePlusOneButton() = 0;
};

/// The native "+1" button of builds for the Google store. A red rectangle stands in for it without the plug-in, and
/// marks its place in debug builds.
class QBGooglePlus {
public:
    using enum PlusOneSize;
    using enum PlusOneAnnotation;

    QBGooglePlus();

    /// Shows the button so that its anchor, in fractions of its size, lies at that content point.
    void newPlusOneButton(Point position, PlusOneSize size = ButtonSizeStandard,
                          PlusOneAnnotation annotationType = AnnotationTypeNone, Point anchor = {});
    void removePlusOneButton();
    /// Whether this build can show a button at all.
    bool isVisible() const { return plugin_ || placeholderScale_; }

private:
    GooglePlusPlugin* plugin_ = nullptr;
    std::optional<Point> placeholderScale_;
    Ref<DisplayObject> placeholder_;
};

}  // namespace qb
