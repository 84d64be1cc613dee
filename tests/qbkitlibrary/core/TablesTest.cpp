/*
 * Exercises the table helpers on JSON values, plain containers and the library's own table types.
 * The first tests cover filling, merging, comparing, joining, sorting and shuffling; the later
 * ones cover read-only proxies, lazily evaluated entries, weak references and the table printer.
 * Output is checked through the fixture's console, with table addresses replaced by "T" because
 * they change from run to run.
 */
#include <numeric>
#include <regex>

#include "qbkitlibrary/core/tables/Lists.hpp"
#include "qbkitlibrary/core/tables/PrintTable.hpp"
#include "qbkitlibrary/core/tables/QBLazyTable.hpp"
#include "qbkitlibrary/core/tables/QBTableProxy.hpp"
#include "qbkitlibrary/core/tables/WeakTables.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace QBNonStandardTableUtil;
using testing::ElementsAre;
using testing::IsEmpty;

class TablesTest : public LibraryTest {
protected:
    /// What was printed last, without the addresses of tables.
    std::string lastPrinted() const { return std::regex_replace(console.back(), std::regex("table: 0x\\w+"), "T"); }
};

TEST_F(TablesTest, DefaultsFillGapsWhileMergingOverwrites) {
    struct Case {
        const char *main, *other, *completed, *merged;
    };
    // Nested tables are combined key by key: in the first row c keeps x as 1 when filled and takes
    // 2 when merged, and gains y either way. A stored false counts as present, lists are matched
    // by index, and an empty list and an empty object stand for the same empty table.
    for (const auto& [main, other, completed, merged] : std::vector<Case>{
             {R"({"a":1,"c":{"x":1,"z":1}})", R"({"a":2,"b":3,"c":{"x":2,"y":4}})",
              R"({"a":1,"b":3,"c":{"x":1,"y":4,"z":1}})", R"({"a":2,"b":3,"c":{"x":2,"y":4,"z":1}})"},
             {R"({"on":false})", R"({"on":{"x":1}})", R"({"on":false})", R"({"on":{"x":1}})"},
             {"[9]", "[1,2]", "[9,2]", "[1,2]"},
             {R"({"a":[],"b":[1]})", R"({"a":{"x":1},"b":{}})", R"({"a":{"x":1},"b":[1]})", R"({"a":{"x":1},"b":[1]})"},
             {"null", "null", "{}", "{}"},
         }) {
        Json first = Json::parse(main);
        // Copied before the defaults go in, so that merging starts from the same input.
        Json second = first;
        EXPECT_EQ(table::insertDefaultKeys(first, Json::parse(other)), Json::parse(completed));
        EXPECT_EQ(table::merge(second, Json::parse(other)), Json::parse(merged));
    }
}

TEST_F(TablesTest, ComparingIgnoresExtraEntriesButEqualityDoesNot) {
    const Json whole = R"({"a":false,"b":{"x":1,"y":[1,2]}})"_json;
    const Json part = R"({"a":false,"b":{"y":[1]}})"_json;
    // Each entry of the second table must be found in the first, at any depth, so the order of the
    // arguments matters.
    EXPECT_TRUE(table::compare(whole, part));
    EXPECT_FALSE(table::compare(part, whole));  // NOLINT(readability-suspicious-call-argument): the other way round
    EXPECT_FALSE(table::compare(whole, R"({"a":{}})"_json));
    EXPECT_FALSE(table::equals(whole, part));
    EXPECT_TRUE(table::equals(whole, table::copy(whole)));
    EXPECT_EQ(table::search(whole, false), TableKey("a"));
    EXPECT_EQ(table::search(whole["b"]["y"], 2), TableKey(1u));
    // The value 2 sits inside b.y, and search looks at the top level alone.
    EXPECT_EQ(table::search(whole, 2), std::nullopt);
}

TEST_F(TablesTest, ListsJoinAndSortWhateverTheirContainer) {
    Json list{1, 2};
    table::unionArray(list, Json{2, 3, 3});
    // The list is both source and target: the union gave 1, 2, 3 and this doubles it to six
    // entries.
    table::concatArray(list, list);
    table::quicksort(list, std::greater{});
    EXPECT_EQ(list, (Json{3, 3, 2, 2, 1, 1}));
    EXPECT_EQ(table::instances(table::concatArrayCopy(list, std::vector{2}), 2), 3u);

    // With 200 entries, a shuffle that happens to leave the order unchanged is practically
    // impossible.
    std::vector<int> numbers(200);
    std::iota(numbers.begin(), numbers.end(), 0);
    auto shuffled = numbers;
    table::shuffle(shuffled);
    EXPECT_NE(shuffled, numbers);
    table::quicksort(shuffled);
    EXPECT_EQ(shuffled, numbers);
    EXPECT_THROW(table::sortElem(std::vector<int>{}), Error);
}

TEST_F(TablesTest, EveryOrderComesOutOfAShuffleAboutEquallyOften) {
    std::map<std::string, int> counts;
    for (int round = 0; round < 6000; ++round) {
        std::string letters = "abc";
        table::shuffle(letters);
        ++counts[letters];
    }
    // Needed beside the loop below, which would not notice an order that never came up.
    EXPECT_EQ(counts.size(), 6u);
    // Three letters have 6 orders, so 6000 rounds give about 1000 each. The standard deviation is
    // about 29, which puts the tolerance at roughly 3.5 of them.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100) << order;
}

TEST_F(TablesTest, AProxyShowsLaterChangesAndDropsWrites) {
    const auto data = std::make_shared<Json>(R"({"inner":{"x":1},"list":[1,null,3]})"_json);
    const auto view = QBTableProxy::newReadOnly(data);
    const auto inner = view["inner"];
    inner.set("x", 2);
    EXPECT_EQ(inner.get("x"), 1);
    EXPECT_THAT(console, IsEmpty());
    // Through the proxy the null entry does not end the walk, while on the plain list below the
    // walk stops before it and gives one pair.
    EXPECT_EQ(generalIndexPairs(view["list"]).size(), 3u);
    EXPECT_EQ(generalIndexPairs((*data)["list"]).size(), 1u);
    EXPECT_EQ(generalTableCopy(view), *data);

    *data = R"({"inner":{"x":5}})"_json;
    // The inner view was taken before the data was replaced, so it must look its table up at each
    // read.
    EXPECT_EQ(inner.get("x"), 5);
    data->clear();
    EXPECT_EQ(inner.get("x"), nullptr);

    configQB().debug = true;
    inner.set("x", 2);
    EXPECT_THAT(console, ElementsAre("WARNING : QBTableProxy : trying to modify a read-only table at key\tx\t."));
}

TEST_F(TablesTest, AProxyWalksItsTablesKeysButReadsThroughItsRule) {
    const QBTableProxy view(std::make_shared<Json>(R"({"a":1,"b":2})"_json),
                            [](const TableKey& key) { return Json(keyText(key) + "!"); });
    EXPECT_EQ(generalTableCopy(view), R"({"a":"a!","b":"b!"})"_json);
    EXPECT_EQ(generalNext(view)->second, "a!");
    // Returns the entry after the given key; without a key the walk starts at the first, and after
    // the last it gives nothing.
    EXPECT_EQ(generalNext(view, "a")->first, TableKey("b"));
    EXPECT_FALSE(generalNext(view, "b"));
}

TEST_F(TablesTest, ALazyTableForcesEachThunkOnceAndKeepsItsLength) {
    int evaluations = 0;
    auto inner = QBLazyTable::thunk([&] { return Json(++evaluations); });
    QBLazyTable lazy;
    // A thunk that yields another thunk is forced down to the plain value.
    lazy.set(2u, QBLazyTable::thunk([&] { return inner; }));
    lazy.set("name", Json("plain"));
    lazy.set(0u, Json("first"));
    // The length is the highest index plus one, here 2 + 1, whatever the gaps; the named entry
    // does not count. Removing index 2 below therefore leaves 1.
    EXPECT_EQ(lazy.len(), 3u);
    EXPECT_EQ(lazy.keys(), (std::vector<TableKey>{0u, "name", 2u}));
    EXPECT_EQ(lazy.indexPairs().size(), 1u);
    // Asking for length, keys or index pairs must not force an entry.
    EXPECT_EQ(evaluations, 0);

    EXPECT_EQ(generalTableCopy(lazy), R"({"0":"first","2":1,"name":"plain"})"_json);
    // A second evaluation would have given 2.
    EXPECT_EQ(lazy.get(2u), 1);
    lazy.set(2u, Json());
    EXPECT_EQ(lazy.len(), 1u);
}

TEST_F(TablesTest, WeakEntriesVanishWithWhatTheyReferTo) {
    auto object = std::make_shared<int>(1);
    WeakTable<std::string, int> byName;
    WeakDictionary<int, std::string> names;
    byName.set("one", object);
    names.set(object, "one");
    EXPECT_EQ(*names.find(byName.find("one")), "one");
    // This was the last owner, so both tables lose their entry, the one through its value and the
    // other through its key.
    object.reset();
    EXPECT_EQ(byName.find("one"), nullptr);
    EXPECT_EQ(names.size(), 0u);
}

TEST_F(TablesTest, PrintsNestedEntriesAsFarAsTheOptionsAllow) {
    const Json value = R"({"deep":{"list":["1"]},"number":1.5,"secret":"x","skipped":{},"text":"1"})"_json;
    // The value to skip is given by its address, so it has to be the element inside the very table
    // that is printed.
    printTable(value, {.maxDepth = 2, .skipKeys = {"secret"}, .skipValues = {&value["skipped"]}, .customIndent = "."});
    EXPECT_EQ(lastPrinted(), R"(printTable call :
.T {
..["deep"] = T {
...["list"] = T {
....(max depth limit reached)
...},
..},
..["number"] = 1.5,
..["secret"] = (skipped),
..["skipped"] = T { (skipped) },
..["text"] = "1",
.})");

    const auto group = newGroup();
    group->emplace<Group>();
    printTable(*group, {.indentSize = 1, .printChildren = true, .dontPrintNonChildren = true});
    EXPECT_EQ(lastPrinted(), "printTable call :\n T {\n  [1] = T {\n  },\n }");

    // Long output is printed in several parts, and at this size the closing brace is alone in the
    // last one.
    printTable(Json(std::vector(6999, 0)), {.indentSize = -1});
    EXPECT_EQ(lastPrinted(), "printTable call (cont.) :\n}");
}

}  // namespace
}  // namespace qb
