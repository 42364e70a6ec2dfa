#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "MigrationView.h"

// A view that answers with fixed choices and records what the run shows.
class RecordingView final : public MigrationView {
public:
    explicit RecordingView(std::string root, bool deleteOriginals = false)
        : m_root(std::move(root)), m_autoDelete(deleteOriginals) {}

    std::string rootText() const override { return m_root; }
    bool autoDelete() const override { return m_autoDelete; }
    void beginListUpdate() override { calls.push_back("begin"); }
    void clearList() override {
        calls.push_back("clear");
        lines.clear();
    }
    void appendLine(const std::string& line) override {
        calls.push_back("append");
        lines.push_back(line);
    }
    void endListUpdate() override { calls.push_back("end"); }
    void showInformation(const std::string& text) override {
        calls.push_back("information");
        information.push_back(text);
    }
    void showError(const std::string& text) override {
        calls.push_back("error");
        errors.push_back(text);
    }

    /// The operations other than appending lines, in the order the run called them.
    std::vector<std::string> callsBesideAppends() const {
        std::vector<std::string> others;
        std::ranges::copy_if(calls, std::back_inserter(others),
                             [](const std::string& call) { return call != "append"; });
        return others;
    }
    /// What a run that opened the old folder does, or one that could not open it.
    std::vector<std::string> expectedCalls() const {
        if (!errors.empty()) {
            return {"error"};
        }
        return {"begin", "clear", "end", "information"};
    }

    /// Every operation of the view in the order the run called them.
    std::vector<std::string> calls;
    std::vector<std::string> lines;
    std::vector<std::string> information;
    std::vector<std::string> errors;

private:
    std::string m_root;
    bool m_autoDelete;
};
