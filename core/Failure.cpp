#include "Failure.h"

Failure::Failure(int number, QString description)
    : m_number(number), m_description(std::move(description)), m_what(reportText().toUtf8()) {}

QString Failure::reportText() const {
    return QString::number(m_number) + QLatin1Char(' ') + m_description;
}

const char* Failure::what() const noexcept {
    return m_what.constData();
}
