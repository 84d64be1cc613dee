/*
 * Checks that what the tables of the game name can be loaded: styles are built, frames looked up
 * in their sheets, sounds and particle files opened, and long texts measured in the style they are
 * shown in. The tests walk the tables themselves where they can, so a new style, ingredient, shape
 * or recipe is covered without a change here. Sounds are compared in both directions, so a file
 * that nothing names fails as well.
 */
#include "engine/files/Files.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/MoldManager.hpp"
#include "game/catalogues/Recipes.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/QBStyleConfig.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/particles/QBParticleLoader.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

/// Everything that the game's tables name is there, and its texts fit their places.
class ResourcesTest : public GameTest {
protected:
    static bool hasFrame(const SheetReference& sheet, const std::string& name) {
        // The size lookup gives an empty optional for a frame that the sheet does not hold.
        return QBStyle::getImageSize({.sheet = sheet, .name = name}).has_value();
    }
    static double widthOf(const char* style, std::string_view label) {
        return QBStyle::newText({.style = style, .label = std::string(label)})->width();
    }
    template <class Style>
    static void buildEach(const StyleSection<Style>& section, auto build) {
        // The trace adds the key to a failure, as the exception alone need not tell which style
        // was being built. The loop goes on after a failure, so one run lists all broken styles of
        // a section.
        for (const auto& [key, style] : section) {
            SCOPED_TRACE(testing::PrintToString(key));
            EXPECT_NO_THROW(build(style));
        }
    }
};

TEST_F(ResourcesTest, EveryStyleCanBeBuilt) {
    // A copy, because the next lines erase entries from it.
    QBStyleConfig sheet = configQBStyle();
    for (const std::string neverOffered : {"beige", "watermellon"}) {
        sheet.buttons.erase(neverOffered + "BaseButton");
        sheet.buttons.erase(neverOffered + "BaseButtonLocked");
    }
    buildEach(sheet.buttons, [](const auto& style) { QBStyle::newButton({.style = style}); });
    buildEach(sheet.background, [](const auto& style) { QBStyle::newBackground({.style = style}); });
    buildEach(sheet.box, [](const auto& style) { QBStyle::newBox({.style = style}); });
    buildEach(sheet.header, [](const auto& style) { QBStyle::newHeader({.style = style}); });
    buildEach(sheet.holder, [](const auto& style) { QBStyle::newHolder({.style = style}); });
    buildEach(sheet.levelBar, [](const auto& style) { QBStyle::newLevelBar({.style = style}); });
    // The marker is built for page 1, since a style alone does not say how many pages there are.
    buildEach(sheet.pageMarker, [](const auto& style) { QBStyle::newPageMarker({.style = style, .pageNumber = 1}); });
    EXPECT_NO_THROW(QBStyle::newImage(sheet.newHighScore));
    // Trouble with a mask may show only in the printed output and not as an exception, so the
    // output is searched too.
    EXPECT_FALSE(printed("mask"));
}

TEST_F(ResourcesTest, EveryIngredientAndShapeHasItsArt) {
    const auto& buttons = configQBStyle().buttons;
    for (const auto& [id, info] : ingredientManager().getIngredientsInfo()) {
        SCOPED_TRACE(info.name);
        // The picture is the resting image of the unlocked button but the overlay of the locked
        // one.
        EXPECT_EQ(buttons.at(info.unlockedStyle).defaultImage, FrameName(info.image));
        EXPECT_EQ(buttons.at(info.lockedStyle).overImage, FrameName(info.image));
        EXPECT_TRUE(hasFrame(sheets::cookBook, info.cookBookImage));
        // A negative position means that the picker does not offer the ingredient, so it needs no
        // picture there. For one that is offered, a missing optional throws and fails the test.
        EXPECT_TRUE(info.doughPosition < 0 || hasFrame(sheets::ingredients, info.recipientImage.value()));
        if (info.icingPosition < 0) continue;

        const Cover cover = info.cover.value();
        // A cover without tint is one frame used for all shapes. A tinted one needs two frames for
        // each shape: the name "cobertura1_" would ask for "cobertura1_heart" and
        // "cobertura1_shine_heart".
        EXPECT_TRUE(cover.receiveTint || hasFrame(sheets::covers, cover.coverName));
        for (const MoldShape shape : MoldManager::getMoldsOrder()) {
            EXPECT_TRUE(!cover.receiveTint ||
                        (hasFrame(sheets::covers, cover.coverName + moldNameKey(shape)) &&
                         hasFrame(sheets::covers, cover.coverName + "shine_" + moldNameKey(shape))));
        }
    }
    for (const MoldShape shape : MoldManager::getMoldsOrder()) {
        EXPECT_TRUE(buttons.contains(MoldManager::getMoldLockedStyle(shape)));
    }
}

TEST_F(ResourcesTest, TheSoundTableAndTheSoundFilesMatchOneForOne) {
    using namespace sounds;
    EXPECT_EQ(kGeneralSoundGroup->size(), 12);
    EXPECT_EQ(kGameSoundGroup->size(), 45);

    std::vector<std::string> named;
    std::vector<std::string> shipped;
    // The last list holds the two sounds that are checked in addition to the groups; with 12 and
    // 45 in the groups, that makes 59 names.
    for (const auto& group : {*kGeneralSoundGroup, *kGameSoundGroup, {kSFXSyringe, kSFXWaffleLayerFall}}) {
        for (const SoundRef& sound : group) {
            EXPECT_TRUE(qbAudio().loadSound(sound)) << sound->file;
            named.push_back(sound->file);
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(options.resourcesFolder + "/Sounds")) {
        // The folder is put in front so that both lists spell a file the same way.
        shipped.push_back(soundsResourcesFolder + file.path().filename().string());
    }
    // Each file must be named exactly once: a missing file, an unused file and a sound listed
    // twice all fail.
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(shipped));
}

TEST_F(ResourcesTest, EveryParticleFileIsThereWithItsTexture) {
    for (const char* name :
         {"pouringorange", "pouringred", "pouringbrown", "pouringblue", "pouringyellow", "pouringpurple",
          "pouringgreen", "hotsmoke", "cakesparkle", "yummy", "beautiful", "delicious"}) {
        const auto emitter = QBParticleLoader::newEmitter({.filePath = fmt::format("assets/Particles/{}.json", name)});
        // A positive count shows that the values of the file were read.
        EXPECT_GT(emitter->params().maxParticles, 0) << name;
        EXPECT_TRUE(files().exists(emitter->params().textureFileName, Directory::resources)) << name;
    }
}

TEST_F(ResourcesTest, TheLongestTextsFitTheirHolders) {
    for (const Recipe& recipe : allRecipes()) {
        // The limit is the room in that holder; the same name has to fit two places with different
        // styles. A longer recipe name has to pass both.
        EXPECT_LE(widthOf("cookBookRecipe", recipe.name), 142) << recipe.name;
        EXPECT_LE(widthOf("recipeNameHolder", recipe.name), 206) << recipe.name;
    }
    for (const auto& [id, info] : ingredientManager().getIngredientsInfo()) {
        EXPECT_LE(widthOf("ingredientName", info.name), 64) << info.name;
    }
    // These texts are written out here, so a change of the wording in the game has to be repeated
    // by hand.
    EXPECT_LE(widthOf("homeScreenHolder", "Reach 50 recipes"), 125);
    EXPECT_LE(widthOf("completeHolder", "54/54"), 54);
    EXPECT_LE(widthOf("header", "Choose an ingredient"), 190);
    EXPECT_LE(widthOf("flavourNameHolder", "Could not share the photo."), 250);
}

}  // namespace
}  // namespace mellotop
