/*
 * Checks the record layer against a database: two record structs are mapped to tables, and rows
 * are created, found, saved, linked and removed through them. The fixture registers both classes,
 * connects them to the same path and creates their tables, so its tests begin with no rows. The
 * last two tests use no fixture; they check SQL text building and string helpers on plain values.
 */
#include "qbkitlibrary/storage/records/QBDB.hpp"
#include "qbkitlibrary/storage/records/RecordLinks.hpp"
#include "qbkitlibrary/storage/sql/StringUtilities.hpp"
#include "qbkitlibrary/storage/sql/TableUtilities.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;

struct Keeper : Record {
    std::optional<std::int64_t> id;
    std::string name;
};

struct Pet : Record {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    // An empty Nullable is still written by an update: the first test clears age and finds age=?
    // in the statement.
    Nullable<int> age;
    bool isTame = true;
    Json toys;
    std::optional<std::int64_t> keeperId;
};

class RecordLayerTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        keepers = &persistent<Keeper>("Keeper", &Keeper::id).has_p("name", &Keeper::name);
        pets = &persistent<Pet>("Zoo.Pet", &Pet::id).has_p("name", &Pet::name).has_p("age", &Pet::age);
        pets->has_p("tame", &Pet::isTame).has_p("toys", &Pet::toys);
        keepers->establish_connection(QBDB::path());
        pets->establish_connection(QBDB::path());
        pets->execute(
            "create table keeper (id integer primary key, name text);"
            "create table zoo_pet (id integer primary key, name text, age integer, tame text, toys text, keeper_id "
            "integer)");
    }

    RecordClass<Keeper>* keepers = nullptr;
    RecordClass<Pet>* pets = nullptr;
};

TEST_F(RecordLayerTest, InsertsThenUpdatesAndReadsEveryTypeBack) {
    std::vector<std::string> statements;
    require<RecordLayer>().trace = [&](const std::string& text) { statements.push_back(text); };
    // The insert lists only age and tame, because id, name and toys are empty and isTame defaults
    // to true.
    Pet pet = pets->create({.age = 3});
    // isStored makes save() choose an update, and the id that create() filled in becomes the key
    // in its where clause.
    pet = {{.isStored = true}, pet.id, "Rex", std::nullopt, false, {{"ball", 2}}};
    EXPECT_EQ(pets->save(pet), SqlValue(1));
    EXPECT_THAT(statements, ElementsAre("#insert into zoo_pet ('age','tame') values (?,?)",
                                        "#update zoo_pet set age=?,id=?,name=?,tame=?,toys=? where id=?"));

    Pet found = pets->find(1).value();
    EXPECT_FALSE(found.age || found.isTame);
    EXPECT_EQ(found.toys, pet.toys);
    pets->remove(found);
    EXPECT_EQ(pets->getNumberOfRow(), 0);
}

TEST_F(RecordLayerTest, CreatesEachRecordOfAListInOrder) {
    const auto created = pets->create(std::vector<Pet>{{.name = "Rex"}, {.name = "Tom"}});
    EXPECT_THAT(created, ElementsAre(AllOf(Field(&Pet::id, 1), Field(&Pet::isStored, true)), Field(&Pet::id, 2)));
    EXPECT_THAT(pets->find_by("name", "Tom"), ElementsAre(Field(&Pet::id, 2)));
}

TEST_F(RecordLayerTest, TextsAreNeverTakenForSql) {
    using namespace std::string_literals;
    // These names would read as SQL if they were pasted into a statement. The s suffix keeps the
    // text after the zero byte.
    const std::vector<std::string> names{"O'Hara", "(select 1)", "name", "' or ''='", "1=1", "cut\0') here"s};
    for (const auto& name : names) pets->create({.name = name});
    for (const auto& name : names) {
        EXPECT_THAT(pets->find_by("name", name), ElementsAre(Field(&Pet::name, name)));
        EXPECT_FALSE(pets->find(name));
    }
    EXPECT_THAT(pets->find(SqlCondition("id > 3")), SizeIs(3));
    EXPECT_THROW(pets->find_by("1=1 or name", "x"), Error);
}

TEST_F(RecordLayerTest, ChildrenOfANewParentAreSavedWithItsKey) {
    const auto keeperOf = has_one(*pets, *keepers, &Pet::keeperId);
    const auto petsOf = has_many(keeperOf);
    // The stray takes pet id 1, so Rex gets 2 while his keeper gets 1, and mixed-up keys would
    // show.
    pets->create({.name = "stray"});
    Keeper ada{.name = "Ada"};
    // Shared, because saving Ada writes her new key into this same Pet, which keeperOf reads
    // below.
    const auto rex = std::make_shared<Pet>(Pet{.name = "Rex"});
    petsOf.set(ada, {rex});
    keepers->save(ada);
    EXPECT_THAT(petsOf.get(ada), ElementsAre(Field(&Pet::name, "Rex")));
    EXPECT_EQ(keeperOf.get(*rex).value().name, "Ada");
    EXPECT_FALSE(keeperOf.get(pets->find(1).value()));
}

TEST_F(RecordLayerTest, ClassesShareAConnectionAndReopenIt) {
    EXPECT_EQ(keepers->close_connection(), Database::ok);
    // Both classes use one connection, so closing it through keepers closes it for pets; the next
    // query reopens it for both.
    EXPECT_EQ(pets->connection(), nullptr);
    EXPECT_EQ(recordClass<Pet>("Zoo.Pet").getNumberOfRow(), 0);
    EXPECT_NE(keepers->connection(), nullptr);
}

TEST_F(RecordLayerTest, FailuresThrowAndLeaveTheRecordAsItWas) {
    // SQLite keeps text that is no number even in an integer column, so reading age as an int must
    // fail.
    pets->execute("insert into zoo_pet (id, age) values (1, 'old')");
    EXPECT_THROW(pets->find(), Error);
    // isStored is false, so save() inserts, and id 1 collides with the row above.
    Pet twin{.id = 1};
    EXPECT_THAT([&] { pets->save(twin); }, ThrowsMessage<Error>("exec failed: 19 - Abort due to constraint violation"));
    EXPECT_FALSE(twin.isStored);
    EXPECT_THAT([&] { pets->nrows("select * from none"); }, ThrowsMessage<Error>("no such table: none"));
    EXPECT_THAT([] { persistent<Pet>("Lost", &Pet::id).find(); }, ThrowsMessage<Error>("No connection for class Lost"));
    EXPECT_THROW(persistent<Pet>("Lost", &Pet::id), Error);
}

TEST(SqlText, SortsPairsByTheirWholeTextAndQuotesNumbers) {
    using namespace SqlTextBuilder;
    // Pairs are ordered by their text including the equals sign: '1' sorts before '=', so a1=?
    // precedes a=?, and the parameters follow that order.
    const SqlStatement query = subselect("*", "t", AND({{"a", 1.0 / 3}, {"a1", "x"}}), "limit 1");
    EXPECT_EQ(query.text, "(select * from t where a1=? AND a=? limit 1)");
    EXPECT_THAT(query.parameters, ElementsAre(SqlValue("x"), SqlValue(1.0 / 3)));
    const SqlStatement change = update("t", {{"b", 2}}, AND({{"a", "y"}}));
    EXPECT_EQ(change.text, "update t set b=? where a=?");
    EXPECT_THAT(change.parameters, ElementsAre(SqlValue(2), SqlValue("y")));
    EXPECT_EQ(quote("O'Hara"), "'O''Hara'");
    EXPECT_EQ(quote(1.0 / 3), "'0.33333333333333'");
    auto next = TableUtilities::cycle<int>({1, 2, 3}, 2);
    EXPECT_THAT((std::array{next(), next(), next()}), ElementsAre(1, 2, 1));
    // Positions count from 1 and the last one wins: 'a' stands at 1 and 3, so it gets 3.
    EXPECT_THAT(TableUtilities::arraytorecord<char>({'a', 'b', 'a'}), ElementsAre(Pair('a', 3), Pair('b', 2)));
}

TEST(SqlText, TidiesAndSplitsFields) {
    EXPECT_EQ(StringUtilities::rmsp(" a\tb \n c "), "a\tb c");
    EXPECT_EQ(StringUtilities::notempty(" \n"), std::nullopt);
    EXPECT_THAT(StringUtilities::torecord("a  b a"), ElementsAre(Pair("a", 6), Pair("b", 4)));
    std::vector<std::string> fields;
    // Quotes are dropped but protect the separator inside them; the trailing separator yields a
    // last empty field.
    StringUtilities::split(R"(a;;x"b;c";)", [&](const std::string& field) { fields.push_back(field); });
    EXPECT_THAT(fields, ElementsAre("a", "", "xb;c", ""));
}

}  // namespace
}  // namespace qb
