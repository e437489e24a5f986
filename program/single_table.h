// SPDX-License-Identifier: MIT
// One running copy per settings file: a second start on the same file raises the running
// copy's window instead of opening a second table that would overwrite the first one's
// evening when it exits.
#pragma once

#include "file_descriptor.h"

#include <QObject>

#include <filesystem>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace dd {

class SingleTable : public QObject {
public:
    // Claims the settings file for this copy, or, when another copy of the same user already
    // plays on it, asks that copy to raise its window. The claim is a local socket in the
    // abstract namespace named after the user and the file's canonical path, so that it
    // vanishes with its copy, however that ends.
    explicit SingleTable(const std::filesystem::path& settingsFile);
    ~SingleTable() override;

    // True when another copy plays on the file and was asked to show itself: this one ends.
    bool handedToRunningCopy() const { return handedOver_; }

    // From now on, each later start on the same file raises window.
    void raiseOnRequest(QWidget& window);

private:
    void answer(QWidget& window);

    FileDescriptor listener_;
    std::unique_ptr<QSocketNotifier> waiting_;
    bool handedOver_ = false;
};

}  // namespace dd
