#include "AnsiCodePage.h"

AnsiCodePage::AnsiCodePage() : m_name("windows-31j") {}

AnsiCodePage::AnsiCodePage(QByteArray name) : m_name(std::move(name)) {}

std::optional<AnsiCodePage> AnsiCodePage::named(const QString& name) {
    QByteArray encoded = name.toLatin1();
    if (name.isEmpty() || !QStringDecoder(encoded.constData()).isValid())
        return std::nullopt;
    return AnsiCodePage(std::move(encoded));
}

QStringDecoder AnsiCodePage::decoder() const {
    return QStringDecoder(m_name.constData());
}
