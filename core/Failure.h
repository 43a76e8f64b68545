#pragma once

#include <QString>

#include <exception>

// The one failure type of the program: a number a VB developer knows where one fits (or the OS or
// SQLite code otherwise) and a description. Every command catches it in exactly one handler.
class Failure : public std::exception {
public:
    // Numbers of the VB runtime and DAO errors whose meaning matches ours; SQLite's own codes otherwise.
    enum Number : int {
        InvalidArgument = 5,     // invalid procedure call or argument
        Overflow = 6,            // overflow
        OutOfMemory = 7,         // out of memory
        SubscriptOutOfRange = 9, // subscript out of range
        TypeMismatch = 13,       // type mismatch
        InternalError = 51,      // internal error
        BadFileName = 52,        // bad file name or number
        FileNotFound = 53,       // file not found
        DeviceIO = 57,           // device I/O error
        FileAlreadyExists = 58,  // file already exists
        DiskFull = 61,           // disk full
        InputPastEnd = 62,       // input past end of file
        PermissionDenied = 70,   // permission denied
        PathFileAccess = 75,     // path/file access error
        PathNotFound = 76,       // path not found
        ObjectNotSet = 91,       // object variable not set
        InvalidUseOfNull = 94,   // invalid use of Null
        InvalidFileFormat = 321, // invalid file format
        PropertyReadOnly = 383,  // the property is read-only
        NotSupported = 438,      // object doesn't support this property or method
        NoCurrentRecord = 3021,  // DAO: no current record
        TableNotFound = 3078,    // DAO: the engine cannot find the table
        ItemNotFound = 3265,     // DAO: item not found in this collection
        Cancelled = 32755,       // the common dialog's Cancel was selected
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
