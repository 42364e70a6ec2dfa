// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

#include "MigrationRecord.h"
#include "MigrationText.h"
#include "MigrationView.h"

namespace parvane {

/// A view that shows nothing and keeps the run's report and its first problem, so that a bench
/// can tell a run that migrated every file from one that looked fast for skipping some.
class SilentView final : public MigrationView {
public:
    SilentView(std::string root, bool deleteOriginals)
        : m_root(std::move(root)), m_autoDelete(deleteOriginals) {}
    std::string rootText() const override { return m_root; }
    bool autoDelete() const override { return m_autoDelete; }
    void beginListUpdate() override {}
    void clearList() override {}
    void appendRecord(const FileRecord& record) override {
        if (m_firstProblem.empty() && IsProblem(record.outcome)) {
            m_firstProblem = LineOf(record, '/');
        }
    }
    void appendListingStopped(const std::string&) override {}
    void endListUpdate() override {}
    bool keepGoing(const RunProgress&) override { return true; }
    void showReport(const RunSummary& summary) override { m_report = ReportOf(summary); }
    void showError(const RunRefusal& refusal) override { m_report = ErrorTextOf(refusal); }

    const std::string& report() const { return m_report; }
    const std::string& firstProblem() const { return m_firstProblem; }

private:
    std::string m_firstProblem;
    std::string m_root;
    bool m_autoDelete;
    std::string m_report;
};

/// The report of a run that dealt with every one of `count` files.
inline std::string ReportOfEveryFile(std::size_t count, bool deleted, bool trashed) {
    const std::string files = NumberText(count);
    return "Files updated: " + files + "\nFiles deleted: " + (deleted ? files : "0") +
           (trashed ? "\nFiles moved to the trash: " + files : "");
}

}  // namespace parvane
