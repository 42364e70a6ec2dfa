// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "MigrationView.h"

namespace parvane {

// A view that answers with fixed choices and records what the run shows, as data: the window
// words it with the one formatter, whose texts MigrationTextTest pins.
class RecordingView final : public MigrationView {
public:
    explicit RecordingView(std::string root, bool deleteOriginals = false)
        : m_root(std::move(root)), m_autoDelete(deleteOriginals) {}

    /// The user stops the run when it is about to take the file after this many.
    void cancelAfter(std::size_t files) { m_cancelAfter = files; }

    std::string rootText() const override { return m_root; }
    bool autoDelete() const override { return m_autoDelete; }
    void beginListUpdate() override { calls.push_back("begin"); }
    void clearList() override {
        calls.push_back("clear");
        records.clear();
        listingStops.clear();
    }
    void appendRecord(const FileRecord& record) override {
        calls.push_back("append");
        records.push_back(record);
    }
    void appendListingStopped(const std::string& reason) override {
        calls.push_back("append listing stopped");
        listingStops.push_back(reason);
    }
    void endListUpdate() override { calls.push_back("end"); }
    bool keepGoing(const RunProgress& now) override {
        if (beforeCopy && !now.deleting) {
            beforeCopy(now.done);
        }
        progress.push_back({now.done, now.total, std::string(now.currentName), now.deleting});
        return now.deleting || !m_cancelAfter || now.done < *m_cancelAfter;
    }
    void showReport(const RunSummary& summary) override {
        calls.push_back("information");
        summaries.push_back(summary);
    }
    void showError(const RunRefusal& refusal) override {
        calls.push_back("error");
        errors.push_back(refusal);
    }

    /// The outcome of each file, in the order of the list.
    std::vector<FileOutcome> outcomes() const {
        std::vector<FileOutcome> outcomes;
        std::ranges::transform(records, std::back_inserter(outcomes),
                               [](const FileRecord& record) { return record.outcome; });
        return outcomes;
    }
    /// The operations other than appending lines, in the order the run called them.
    std::vector<std::string> callsBesideAppends() const {
        std::vector<std::string> others;
        std::ranges::copy_if(calls, std::back_inserter(others),
                             [](const std::string& call) { return !call.starts_with("append"); });
        return others;
    }
    /// What a run that opened the old folder does, or one that could not open it.
    std::vector<std::string> expectedCalls() const {
        if (!errors.empty()) {
            return {"error"};
        }
        return {"begin", "clear", "end", "information"};
    }

    /// What happens in the folders before the run copies the file after this many; a file in
    /// use by another program changes at such moments.
    std::function<void(std::size_t done)> beforeCopy;
    /// Every operation of the view in the order the run called them (progress aside).
    std::vector<std::string> calls;
    /// The file list: a record per file, then the reason of each line saying that the listing
    /// of the old folder broke off.
    std::vector<FileRecord> records;
    std::vector<std::string> listingStops;
    std::vector<RunSummary> summaries;
    std::vector<RunRefusal> errors;
    // What the run told of its progress; the name is kept, as the run's own text ends with it.
    struct Progress {
        std::size_t done;
        std::size_t total;
        std::string currentName;
        bool deleting;
    };
    std::vector<Progress> progress;

private:
    std::string m_root;
    bool m_autoDelete;
    std::optional<std::size_t> m_cancelAfter;
};

}  // namespace parvane
