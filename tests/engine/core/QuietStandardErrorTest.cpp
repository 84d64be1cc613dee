/*
 * Follows descriptor 2 through /proc to check that standard error leads to /dev/null while at
 * least one QuietStandardError lives.
 */
#include <memory>
#include <thread>

#include "engine/base/QuietStandardError.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

std::filesystem::path standardErrorLeadsTo() { return std::filesystem::read_symlink("/proc/self/fd/2"); }

TEST(QuietStandardError, QuietsOnTwoThreadsMayEndInEitherOrderAndTheLastBringsTheStreamBack) {
    const auto usual = standardErrorLeadsTo();
    auto first = std::make_unique<QuietStandardError>();
    std::unique_ptr<QuietStandardError> second;
    // Joining at once fixes the order, so the test covers different threads without a race: the
    // first made is also the first to go.
    std::thread([&] { second = std::make_unique<QuietStandardError>(); }).join();
    EXPECT_EQ(standardErrorLeadsTo(), "/dev/null");

    first.reset();
    EXPECT_EQ(standardErrorLeadsTo(), "/dev/null") << "the other thread still wants quiet";
    std::thread([&] { second.reset(); }).join();
    EXPECT_EQ(standardErrorLeadsTo(), usual);

    { const QuietStandardError again; }
    EXPECT_EQ(standardErrorLeadsTo(), usual);
}

}  // namespace
}  // namespace engine
