/*
 * Fills three tables of decorations once, in the constructor, and builds display objects from
 * their entries. Callers read the tables through spans and pass an entry back, to getIcon for its
 * tile or to getItem for the thing itself. Decor and toppers are single frames of one sheet, while
 * a letter is a balloon with a label on it.
 */
#include "game/kitchen/decorating/DecorateManager.hpp"

#include "game/config/Palette.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/legacy/QBUI.hpp"

namespace mellotop {
namespace {

constexpr const char* balloonColors[] = {"blue", "green", "purple", "red", "yellow"};

void append(std::vector<DecorationInfo>& table, DecorationType type, std::string name, bool isNotEadible = false) {
    // The size is read before the entry goes in, so the first one gets 1. An entry added in the
    // middle raises the index of those after it.
    table.push_back({static_cast<int>(table.size()) + 1, type, std::move(name), isNotEadible});
}

Ref<DisplayObject> newDecorationImage(const std::string& frame) {
    return QBStyle::newImage({.sheet = sheets::decorate, .name = frame});
}

Ref<DisplayObject> newLetter(const std::string& letter, const std::string& color) {
    const auto balloon = newGroup();
    balloon->insert(newDecorationImage("letter_" + color));
    const auto label = balloon->add(QBUI::newLabel({.bounds = Bounds{},
                                                    .text = letter,
                                                    .font = palette::font,
                                                    .size = 20,
                                                    .textColor = palette::white,
                                                    .shadow = true,
                                                    .shadowOffSetY = -1}));
    label->y = -12;
    return balloon;
}

}  // namespace

DecorateManager::DecorateManager() {
    using enum DecorationType;
    for (const auto& [family, count] :
         {std::pair{"jelly", 4}, {"sprinkles", 8}, {"bear", 4}, {"star", 5}, {"heart", 5}}) {
        // Frames are numbered from 1, so jelly gives deco_jelly1 to deco_jelly4. The five families
        // make 26 entries, and the orange becomes number 27.
        for (int number = 1; number <= count; ++number)
            append(decor_, kDecor, fmt::format("deco_{}{}", family, number));
    }
    append(decor_, kDecor, "deco_orange");

    for (const std::string name :
         {"candle1", "candle4", "candle2", "candle3", "flag1", "flag2", "flag3", "flag4", "bear"}) {
        // These nine are marked as not edible; mint and cherry below keep the default.
        append(toppers_, kTopper, "topper_" + name, true);
    }
    for (const std::string name : {"mint", "cherry"}) append(toppers_, kTopper, "topper_" + name);

    // The braces make a string of one letter, since a bare char does not convert to std::string.
    for (char letter = 'A'; letter <= 'Z'; ++letter) append(letters_, kBackground, {letter});
}

std::span<const DecorationInfo> DecorateManager::getInfo(DecorationType type) const {
    // The tables do not change after construction, so the spans stay valid as long as the manager
    // lives.
    return type == DecorationType::kDecor ? decor_ : type == DecorationType::kTopper ? toppers_ : letters_;
}

Ref<DisplayObject> DecorateManager::getItem(const DecorationInfo& info) {
    if (info.type != DecorationType::kBackground) return newDecorationImage(info.name);
    // The count is taken modulo the five colours: balloons 0 to 4 run from blue to yellow, and
    // balloon 5 is blue again.
    return newLetter(info.name, balloonColors[balloonCount_++ % std::size(balloonColors)]);
}

Ref<Group> DecorateManager::getIcon(const DecorationInfo& info) const {
    auto icon = newGroup();
    icon->insert(QBStyle::newImage({.sheet = sheets::decorateStep, .name = "holder_decoration"}));
    // Letters on tiles are always red and leave balloonCount_ alone, so showing a picker does not
    // use up a colour.
    const auto picture = icon->add(info.type == DecorationType::kBackground ? newLetter(info.name, "red")
                                                                            : newDecorationImage(info.name));
    if (info.name == "topper_bear") picture->setScale(0.5);
    return icon;
}

}  // namespace mellotop
