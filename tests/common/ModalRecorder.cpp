/*
 * Puts its own handlers into ModalSeam's static hooks, so that messages, questions and file
 * dialogs are recorded and answered from queues. The hooks are shared by the whole program and
 * point back to this object, so one recorder at a time can be at work, and it must outlive the
 * commands it answers.
 */
#include "ModalRecorder.h"

namespace {

// The next answer of a file dialog's queue; none left is Cancel.
std::optional<QString> nextAnswer(std::deque<std::optional<QString>>& answers) {
    std::optional<QString> answer;
    if (!answers.empty()) {
        // Moved out first, as pop_front destroys the element.
        answer = std::move(answers.front());
        answers.pop_front();
    }
    return answer;
}

} // namespace

ModalRecorder::ModalRecorder() {
    ModalSeam::onMessage = [this](const ShownMessage& message) {
        // Recorded first, so onMessage already finds it in messages.
        messages.push_back(message);
        if (onMessage)
            onMessage(message);
    };
    ModalSeam::onFileOpen = [this](const QString& filter) {
        fileFilters.append(filter);
        return nextAnswer(fileAnswers);
    };
    ModalSeam::onQuestion = [this](const ShownMessage& question) {
        questions.push_back(question);
        // front() on an empty deque is undefined, so No is returned before it is reached.
        if (questionAnswers.empty())
            return false;
        const bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    };
    ModalSeam::onFileSave = [this](const QString& filter) {
        fileFilters.append(filter);
        return nextAnswer(saveAnswers);
    };
    ModalSeam::onModalWindow = [this](QWidget* window) {
        if (onModalWindow)
            onModalWindow(window);
    };
}

ModalRecorder::~ModalRecorder() {
    ModalSeam::clear();
}

QStringList ModalRecorder::texts() const {
    QStringList result;
    for (const ShownMessage& message : messages)
        result.append(message.text);
    return result;
}
