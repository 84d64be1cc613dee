#include <benchmark/benchmark.h>

#include "qbkitlibrary/widgets/scrollpages/LineMosaicScroll.hpp"
#include "qbkitlibrary/widgets/scrollpages/ScrollPages.hpp"

namespace qb {
namespace {

/// A frame in which a list of that many cells moves by one cell, to and fro in its middle.
void scrollByOneCell(benchmark::State& state) {
    using List = ScrollPages<LineMosaicScroll>;
    Runtime application;
    const auto list = make<List>(List::Config{{.maxLimitedSize = 80, .maxScrollableSize = 120}, {.scrollSize = 120}});
    const PageBuilder cell{{80, 24}, [](const PageBuilder&) { return newGroup(); }};
    for (int count = 0; count < state.range(0); ++count)
        list->model().insertBuilder(std::make_shared<PageBuilder>(cell));
    list->gameObject_start();

    const double middle = list->model().totalScrollableSize() / 2;
    int frame = 0;
    for (auto _ : state) {
        list->controller().setScrollPosition(middle + 24 * std::abs(frame++ % 60 - 30));
        application.tick();
    }
    state.counters["pages"] = list->content().numChildren();
}

BENCHMARK(scrollByOneCell)->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace qb
