/*
 * Declares the command line, runs the packer once and turns its report into printed lines and an
 * exit status. The parser writes straight into the fields of `options`, which the packing step
 * then reads.
 */
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "cli/CommandLine.hpp"
#include "packer/Packer.hpp"

// What escapes is a mistake in declaring the options, which the first build shows.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    // The library may answer 0 when it cannot tell the number of threads; `parallelFor` counts
    // that as 1.
    packer::Options options{.jobs = std::thread::hardware_concurrency()};

    CLI::App app("Renders the SVG art into sprite sheets and loose pictures at three scales.", "mellotop-pack");
    app.add_option("--art", options.art, "The art folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The resources folder to bring up to date")->required();
    app.add_option("--jobs", options.jobs, "How many threads to use")->check(CLI::PositiveNumber);
    app.add_option("--only", options.only, "Only the sources whose path contains this text");
    app.add_option("--contact", options.contact, "Rebuild, and write labelled contact sheets into this folder");

    return cli::run(app, argc, argv, [&] {
        const packer::Report report = packer::pack(options);
        for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        fmt::print("Art: {} packed, {} up to date, {} failed\n", report.built.size(), report.upToDate,
                   report.errors.size());
        // One faulty source is enough for a failing status, even though the others have been
        // packed.
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
