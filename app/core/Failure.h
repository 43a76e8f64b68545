#pragma once

#include <QString>

#include <exception>

// The one failure type of the program: a number a VB developer knows where one fits (or the OS or
// SQLite code otherwise) and a description. Every command catches it in exactly one handler.
class Failure : public std::exception {
public:
    // Numbers of the VB runtime errors whose meaning matches ours.
    enum Number : int {
        InvalidArgument = 5,     // invalid procedure call or argument
        Overflow = 6,            // overflow
        SubscriptOutOfRange = 9, // subscript out of range
        TypeMismatch = 13,       // type mismatch
        FileNotFound = 53,       // file not found
        InputPastEnd = 62,       // input past end of file
        PathNotFound = 76,       // path not found
        PermissionDenied = 70,   // permission denied
        DeviceIO = 57,           // device I/O error
    };

    Failure(int number, QString description);

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }

    // The text ReportFailure shows: the number as decimal text, one blank, the description.
    QString reportText() const;

    const char* what() const noexcept override;

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};
