// SPDX-License-Identifier: MIT
#include "LookAndFeelController.h"

#include <QApplication>
#include <QStyleFactory>

namespace parvane {

LookAndFeelController::LookAndFeelController(QObject* parent) : QObject(parent) {
    // Set on the application rather than on one widget, so every window, including ones made
    // later, takes it; the application owns the created style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace parvane
