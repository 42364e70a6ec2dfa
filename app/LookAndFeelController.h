// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace parvane {

/// Puts the flat Fusion look in force for the whole application, the same on every platform.
class LookAndFeelController final : public QObject {
    Q_OBJECT

public:
    explicit LookAndFeelController(QObject* parent);
};

}  // namespace parvane
