#pragma once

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
    void beginListUpdate() override { ++openUpdates; }
    void clearList() override { lines.clear(); }
    void appendLine(const std::string& line) override { lines.push_back(line); }
    void endListUpdate() override { --openUpdates; }
    void showInformation(const std::string& text) override { information.push_back(text); }
    void showError(const std::string& text) override { errors.push_back(text); }

    std::vector<std::string> lines;
    std::vector<std::string> information;
    std::vector<std::string> errors;
    int openUpdates = 0;

private:
    std::string m_root;
    bool m_autoDelete;
};
