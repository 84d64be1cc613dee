#pragma once

#include "qbkitlibrary/ui/text/StyleTexts.hpp"
#include "qbkitlibrary/widgets/bars/QBLifeBar.hpp"

namespace qb {

struct LifeBarLabelParams {
    StyleRef<TextStyle> labelStyle = 1;
    Point labelOffset;
    std::string labelFormat = "%s/%s";  ///< Joins the value and the total.
    std::string valueLabelFormat = "%d";
    std::string totalLabelFormat = "%d";
    std::optional<ReferencePoint> labelReferencePoint;  ///< Wins over the anchors.
    double anchorX = 0.5;
    double anchorY = 0.5;
};

/// A life bar under a text that counts along with it: "25/30".
class QBLabeledLifeBar : public QBLifeBar {
public:
    explicit QBLabeledLifeBar(LifeBarParams bar, const LifeBarLabelParams& label = {});

    void setValue(double value, bool animated = false, Handler<> onComplete = {}) override;
    void stop() override;
    void pause() override;
    void resume() override;

    UpdatableText& label() const { return *label_; }

private:
    void onRemoved() override { stop(); }
    Millis countingTime(double change) const;

    Ref<UpdatableText> label_;
};

}  // namespace qb
