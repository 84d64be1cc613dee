/*
 * Lays out a title and a band of paged items that wait beyond the screen's edges until they are
 * animated in. `setItems` stores the count and the builder and creates the paged row, which then
 * asks `newPage` for pages; each page calls the builder for its own positions. `setItems` has to
 * run before `pages()` is used, because the row doesn't exist until then.
 */
#include "game/kitchen/pickers/ItemPicker.hpp"

#include "engine/display/TouchArea.hpp"
#include "game/kitchen/OpenCookBook.hpp"
#include "game/kitchen/pickers/PagedRow.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {
namespace {

constexpr double pickerRowPitch = 65;
constexpr double pickerCellWidth = 58;
constexpr Millis bandMoveTime = 500ms;

// The pitch grows with the screen: 320 points wide gives about 68 between columns.
double pickerColumnPitch() { return screen().screenWidth / 4.7; }

void addPickerItem(Group& page, const ItemPicker::Item& item, Point at) {
    const Size size{item.button->width(), item.button->height()};
    page.add(item.button)->setPosition(at);
    if (item.badge) page.add(item.badge)->setPosition(at + Point{0.4 * size.width, 0.2 * size.height});
    const double captionY = at.y + size.height / 2 + 2 + kTextYOffset;
    page.insert(QBStyle::newText({.style = "ingredientName", .label = item.name, .x = at.x, .y = captionY}));
}

}  // namespace

ItemPicker::ItemPicker(PickerLayout layout)
    : GameObject(GameConstants::kGameObjectNotifications), layout_(std::move(layout)) {
    header_ = add(QBStyle::newHeader({.style = layout_.headerStyle, .label = layout_.title}));
    // Half a width left of the screen's edge, so the title is just out of sight.
    header_->setPosition({screen().screenLeft - header_->width() / 2, screen().screenTop + header_->height() / 2 + 10});
    if (layout_.hasCookBookButton) addCookBookButton();

    band_ = emplace<Group>();
    band_->setPosition({screen().centerX, raisedY()});
    // Twice the screen's width keeps the box's side edges out of view.
    band_->insert(QBStyle::newBox(
        {.style = "defaultBox", .x = 0, .y = 0, .width = 2 * screen().screenWidth, .height = layout_.height}));
}

void ItemPicker::addCookBookButton() {
    // The header is still off screen, so its end is worked out from where it will rest. With a
    // centre of 160, a header 200 wide and a right edge at 320, the title ends at 260 and the
    // button stands at 290.
    const double titleEnd = screen().centerX + header_->width() / 2;
    cookBookButton_ = add(QBStyle::newButton({.id = "btCookBook",
                                              .style = "smallerCookBook",
                                              .x = (titleEnd + screen().screenRight) / 2,
                                              .y = header_->y,
                                              .onRelease = openCookBook}));
    cookBookButton_->alpha = 0;
}

void ItemPicker::setItems(std::size_t count, ItemBuilder buildItem) {
    // Both members are set before the row is made, because the row may ask for a page while it is
    // being built.
    count_ = count;
    buildItem_ = std::move(buildItem);
    const int itemsPerPage = layout_.columnsPerPage * layout_.rowsPerPage;
    const double widening = layout_.maskWidensWithScreen ? screen().screenWidth / (2 * screen().centerX) : 1;
    // The page count rounds up: 9 items at 8 to a page make 2 pages. The title serves as the
    // memory name, so pickers with the same title share their remembered page.
    pages_ = band_->emplace<PagedRow>(PagedRowParams{
        .style = layout_.listStyle,
        .numberOfPages = (static_cast<int>(count) + itemsPerPage - 1) / itemsPerPage,
        .buildPage = [this](int page) { return newPage(page); },
        .listX = layout_.listX,
        .maskScaleX = layout_.maskScaleX * widening,
        .memoryName = layout_.title,
    });
}

Ref<Group> ItemPicker::newPage(int page) const {
    auto cells = newGroup();
    const int itemsPerPage = layout_.columnsPerPage * layout_.rowsPerPage;
    const int first = (page - 1) * itemsPerPage;
    Point at;
    for (int cell = 0; cell < itemsPerPage && first + cell < static_cast<int>(count_); ++cell) {
        // Cells run down each column first: with two rows, cells 0 and 1 fill column 0 and cell 2
        // starts column 1.
        const int column = cell / layout_.rowsPerPage;
        const int row = cell % layout_.rowsPerPage;
        at = {column * pickerColumnPitch(), row * pickerRowPitch};
        addPickerItem(*cells, buildItem_(static_cast<std::size_t>(first) + static_cast<std::size_t>(cell)), at);
    }
    // A page that is not full keeps a full page's width, or its neighbour would show beside it.
    const double fullWidth = (layout_.columnsPerPage - 1) * pickerColumnPitch() + pickerCellWidth;
    // `at` still holds the last item's place, so half its x is the middle of the columns in use.
    // With a pitch of 68, four columns and three items, the area is 3 * 68 + 58 = 262 wide and
    // centred on 34.
    cells->emplace<TouchArea>(Bounds::around({at.x / 2, 0}, {fullWidth, 0}));
    return cells;
}

double ItemPicker::raisedY() const { return screen().screenTop - layout_.height / 2; }

void ItemPicker::startAnimation(std::function<void()> onTitleArrived) {
    // Every band rests just below its title: one that reached higher would cover the title's lower half.
    const double loweredY = screen().screenTop + header_->height() + layout_.height / 2 + 15;
    transitionTo(band_, {.y = loweredY, .time = bandMoveTime, .easing = Easing::outQuad}, "band");
    transitionTo(header_, {.x = screen().centerX,
                           .time = 400ms,
                           .delay = 600ms,
                           .easing = Easing::outQuart,
                           .onComplete = std::move(onTitleArrived)});
    // The delay equals the title's 600 ms wait plus its 400 ms slide, so the button starts to fade
    // in as the title arrives.
    if (cookBookButton_) transitionTo(cookBookButton_, {.alpha = 1, .time = 600ms, .delay = 1000ms}, "cookBook");
}

void ItemPicker::endAnimation(std::function<void()> onFaded) {
    transitionTo(band_, {.y = raisedY(), .time = bandMoveTime, .easing = Easing::outQuad}, "band");
    if (cookBookButton_) transitionTo(cookBookButton_, {.alpha = 0, .time = 300ms}, "cookBook");
    // `onFaded` follows the title's 300 ms fade, not the band's 500 ms rise.
    transitionTo(header_, {.alpha = 0, .time = 300ms, .easing = Easing::outQuart, .onComplete = std::move(onFaded)});
}

}  // namespace mellotop
