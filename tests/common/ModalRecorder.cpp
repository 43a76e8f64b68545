#include "ModalRecorder.h"

ModalRecorder::ModalRecorder() {
    ModalSeam::onMessage = [this](const ShownMessage& message) {
        messages.push_back(message);
        if (onMessage)
            onMessage(message);
    };
    ModalSeam::onFileOpen = [this](const QString& filter) -> std::optional<QString> {
        fileFilters.append(filter);
        if (fileAnswers.empty())
            return std::nullopt;
        std::optional<QString> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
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
