/*
 * Brings the resources up to date in one run: the chosen sources are read in parallel, clashes
 * over output files are found, and only sources that differ from the manifest are rendered and
 * written. A task carries its own error from step to step, so a faulty source drops out while the
 * others go on. The manifest is read and changed only on the calling thread, between the parallel
 * steps.
 */
#include "packer/Packer.hpp"

#include <algorithm>
#include <set>

#include "packer/ContactSheet.hpp"
#include "packer/Error.hpp"
#include "packer/Manifest.hpp"
#include "packer/Outputs.hpp"
#include "packer/Parallel.hpp"

namespace packer {
namespace fs = std::filesystem;
namespace {

/// One source on its way through a run.
struct Task {
    std::string path;
    Source source{};
    Record record{};
    std::string error{};

    // An exception that got past this would end its worker's loop in `parallelFor` and be thrown
    // again from there, which would stop the run for the other sources too.
    template <typename Work>
    void attempt(Work work) {
        try {
            work();
        } catch (const std::exception& fault) {
            error = fault.what();
        }
    }
};

// An empty text is found in any path, so without a filter every source is chosen.
bool isChosen(const std::string& path, const Options& options) { return path.find(options.only) != std::string::npos; }

std::vector<Task> readTasks(const Options& options) {
    std::vector<Task> tasks;
    for (const std::string& path : findSources(options.art)) {
        if (isChosen(path, options)) tasks.push_back({path});
    }
    // The vector has its full length before the threads start, so no task moves, and each index
    // touches only its own.
    parallelFor(tasks.size(), options.jobs, [&](std::size_t index) {
        Task& task = tasks[index];
        task.attempt([&] {
            task.source = readSource(options.art, task.path);
            // Set last, so that a source that cannot be read keeps an empty record and claims no
            // outputs.
            task.record = {task.source.digest(), outputsOf(task.source)};
        });
    });
    return tasks;
}

// The first task in path order keeps the file, and a later one that wants it gets the error. As
// the paths are sorted, the same one is blamed in every run.
void rejectSharedOutputs(std::vector<Task>& tasks) {
    std::map<std::string, std::string> makers;
    for (Task& task : tasks) {
        for (const std::string& output : task.record.outputs) {
            const auto [maker, isFirst] = makers.emplace(output, task.path);
            if (!isFirst) task.error = fmt::format("{} is also made from {}", output, maker->second);
        }
    }
}

bool isUpToDate(const Task& task, const Manifest& manifest, const Options& options) {
    const auto last = manifest.find(task.path);
    return options.contact.empty() && last != manifest.end() && last->second == task.record &&
           std::ranges::all_of(task.record.outputs, [&](const auto& file) { return fs::exists(options.out / file); });
}

/// Forgets the sources that are gone, and deletes the files that no source makes any more.
void removeOrphans(Manifest& manifest, const std::vector<Task>& tasks, const Options& options) {
    // Starts from all the files in the old manifest and strikes out those still claimed. If a
    // source made a.png and b.png and now makes only a.png, b.png is left over and deleted.
    std::set<std::string> orphans;
    for (const auto& [path, record] : manifest) orphans.insert(record.outputs.begin(), record.outputs.end());

    std::erase_if(manifest, [&](const auto& entry) { return !fs::exists(options.art / entry.first); });
    for (const Task& task : tasks) {
        // A task with an error keeps its old entry, so the files it made earlier survive.
        if (task.error.empty()) manifest[task.path].outputs = task.record.outputs;
    }

    for (const auto& [path, record] : manifest) {
        for (const std::string& output : record.outputs) orphans.erase(output);
    }
    for (const std::string& orphan : orphans) fs::remove(options.out / orphan);
}

void build(const Source& source, const Options& options, std::size_t jobs) {
    const std::vector<Bitmap> rendered = renderPictures(source, jobs);
    if (!options.contact.empty() && !rendered.empty()) {
        fs::create_directories(options.contact);
        contactSheet(source, rendered).save(options.contact / (source.stem.filename().string() + ".png"));
    }
    writeOutputs(source, rendered, options.out);
}

}  // namespace

Report pack(const Options& options) {
    std::vector<Task> tasks = readTasks(options);
    rejectSharedOutputs(tasks);

    Report report;
    Manifest manifest = loadManifest(options.out);
    // Points into `tasks`, which must not grow from here on.
    std::vector<Task*> due;
    for (Task& task : tasks) {
        if (!task.error.empty()) continue;
        if (isUpToDate(task, manifest, options)) {
            ++report.upToDate;
        } else {
            due.push_back(&task);
            // No SHA-256 sum is empty, so a source whose build fails or is cut short stays due in
            // the next run.
            manifest[task.path].digest.clear();
        }
    }
    removeOrphans(manifest, tasks, options);
    // Saved first without the digests, so that a run that is cut short leaves no half-written file passing as current.
    saveManifest(manifest, options.out);

    parallelFor(due.size(), options.jobs, [&](std::size_t index) {
        // Shares the threads out: 8 jobs over 3 due sources give each source 2. With nothing due
        // this is not called, so the divisor is never 0.
        due[index]->attempt([&] { build(due[index]->source, options, options.jobs / due.size()); });
    });

    for (const Task* task : due) {
        if (!task->error.empty()) continue;
        manifest[task->path] = task->record;
        report.built.push_back(task->path);
    }
    saveManifest(manifest, options.out);

    for (const Task& task : tasks) {
        if (!task.error.empty()) report.errors.push_back((options.art / task.path).string() + ": " + task.error);
    }
    return report;
}

}  // namespace packer
