#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// The code page a form or project file was saved in: VB6 writes the system's ANSI code page. A file
// that starts with a UTF-8 byte-order mark is read as UTF-8 whatever the code page.
class AnsiCodePage {
public:
    // Windows-31J (CP932), the code page of the Japanese systems the program serves.
    AnsiCodePage();
    // The code page that Qt's decoders know by this name ("windows-1252", "cp949", "GBK"); none
    // when they know no such name.
    static std::optional<AnsiCodePage> named(const QString& name);

    const QByteArray& name() const { return m_name; }
    QStringDecoder decoder() const;

private:
    explicit AnsiCodePage(QByteArray name);
    QByteArray m_name;
};
