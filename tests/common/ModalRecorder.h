#pragma once

#include "ModalSeam.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Answers the toolkit's modal waits for one test: records every message box, answers the file
// dialog from a queue (nothing queued, or nullopt, is Cancel), answers questions from a queue and runs a handler
// on modal windows.
// Restores the real waits when destroyed.
class ModalRecorder {
public:
    ModalRecorder();
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    std::vector<ShownMessage> messages;
    std::deque<std::optional<QString>> fileAnswers;
    QStringList fileFilters;
    std::function<void(QWidget*)> onModalWindow;
    // The questions asked, and the answers given in turn (nothing queued is No).
    std::vector<ShownMessage> questions;
    std::deque<bool> questionAnswers;
    // The save dialog's answers, as fileAnswers.
    std::deque<std::optional<QString>> saveAnswers;
    // Called with each message as it is shown, while the command still runs.
    std::function<void(const ShownMessage&)> onMessage;

    // The texts of the messages, for QCOMPARE.
    QStringList texts() const;
};
