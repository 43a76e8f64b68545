#include "FaultCheck.h"

#include "FormImport.h"
#include "NoneMark.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTest>

int OpenDescriptorCount() {
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

ImportOutcome ImportOutcomeOf(const QString& formPath, const QString& databasePath) {
    ImportOutcome outcome;
    try {
        ImportFormFile(formPath, databasePath, [&outcome](const QString& label) { outcome.labels.append(label); });
    } catch (const Failure& failure) {
        outcome.failure = failure;
    }
    return outcome;
}

bool SaysWhatToDo(const Failure& failure, const QString& named) {
    return failure.description().contains(named) && failure.description().contains(QStringLiteral("ください"));
}

std::vector<ObjectRow> PreviousRows() {
    return {makeRow("frmOld", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "前回の取り込み", 3000, 0, 0, 4800),
            makeRow("fraOld", "0", 1, "VB.Frame", "frmOld", NoneMark, NoneMark, 1800, 60, 60, 4155),
            makeRow("picOld", NoneMark, 2, "VB.PictureBox", "fraOld", "0", NoneMark, 255, 120, 300, 1035)};
}

QByteArray SmallForm() {
    return QByteArrayLiteral("VERSION 5.00\r\n"
                             "Begin VB.Form Form1 \r\n"
                             "   Caption         =   \"\x83\x65\x83\x58\x83\x67\"\r\n"
                             "   ClientHeight    =   3195\r\n"
                             "   ClientLeft      =   60\r\n"
                             "   ClientTop       =   345\r\n"
                             "   ClientWidth     =   4680\r\n"
                             "   LinkTopic       =   \"Form1\"\r\n"
                             "   Begin VB.Frame Frame1 \r\n"
                             "      Caption         =   \"Options\"\r\n"
                             "      Height          =   1815\r\n"
                             "      Left            =   60\r\n"
                             "      Top             =   60\r\n"
                             "      Width           =   4155\r\n"
                             "      Begin VB.CommandButton cmdOK \r\n"
                             "         Caption         =   \"OK\"\r\n"
                             "         Height          =   495\r\n"
                             "         Left            =   120\r\n"
                             "         TabIndex        =   0\r\n"
                             "         Top             =   120\r\n"
                             "         Width           =   1215\r\n"
                             "      End\r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Attribute VB_Name = \"Form1\"\r\n");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

void WriteFormWithLabels(const QString& path, int count, const QByteArray& padding) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    const QByteArray form = SmallForm();
    // Everything of the small form up to its Frame1, then the labels, then its last two lines.
    file.write(form.left(form.indexOf("   Begin VB.Frame")));
    QByteArray chunk;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        chunk += "   Begin VB.Label lbl" + n + " \r\n      Caption         =   \"L" + n +
                 "\"\r\n      Height          =   255\r\n      Left            =   " + QByteArray::number(i % 4000) +
                 "\r\n      Top             =   120\r\n      Width           =   615\r\n" + padding + "   End\r\n";
        if (chunk.size() > (1 << 20)) {
            QCOMPARE(file.write(chunk), chunk.size());
            chunk.clear();
        }
    }
    chunk += "End\r\nAttribute VB_Name = \"Form1\"\r\n";
    QCOMPARE(file.write(chunk), chunk.size());
}

QString ImportChildPath() {
    return QStringLiteral(FENWOLD_IMPORT_CHILD);
}
