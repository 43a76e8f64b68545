#include "DemoForm.h"

#include "FormImport.h"
#include "NoneMark.h"
#include "TestDatabase.h"

#include <QFile>

#include <stdexcept>

namespace {

const char DemoFormText[] = "VERSION 5.00\r\n"
                            "Begin VB.Form Form1 \r\n"
                            "   Caption         =   \"Form1\"\r\n"
                            "   ClientHeight    =   5820\r\n"
                            "   ClientLeft      =   60\r\n"
                            "   ClientTop       =   345\r\n"
                            "   ClientWidth     =   6525\r\n"
                            "   LinkTopic       =   \"Form1\"\r\n"
                            "   ScaleHeight     =   5820\r\n"
                            "   ScaleWidth      =   6525\r\n"
                            "   Begin VB.CommandButton cmdP \r\n"
                            "      Caption         =   \"Project\"\r\n"
                            "      Height          =   435\r\n"
                            "      Left            =   60\r\n"
                            "      TabIndex        =   0\r\n"
                            "      Top             =   60\r\n"
                            "      Width           =   6435\r\n"
                            "   End\r\n"
                            "   Begin VB.ListBox lstObj \r\n"
                            "      Height          =   1860\r\n"
                            "      Left            =   120\r\n"
                            "      TabIndex        =   1\r\n"
                            "      Top             =   3420\r\n"
                            "      Width           =   6375\r\n"
                            "   End\r\n"
                            "   Begin VB.CommandButton cmdE \r\n"
                            "      Caption         =   \"Code\"\r\n"
                            "      Height          =   435\r\n"
                            "      Left            =   60\r\n"
                            "      TabIndex        =   2\r\n"
                            "      Top             =   5340\r\n"
                            "      Width           =   6435\r\n"
                            "   End\r\n"
                            "   Begin VB.Frame Frame2 \r\n"
                            "      Height          =   1455\r\n"
                            "      Index           =   7\r\n"
                            "      Left            =   1860\r\n"
                            "      TabIndex        =   3\r\n"
                            "      Top             =   240\r\n"
                            "      Width           =   1275\r\n"
                            "      Begin VB.PictureBox Picture1 \r\n"
                            "         Height          =   255\r\n"
                            "         Index           =   3\r\n"
                            "         Left            =   120\r\n"
                            "         TabIndex        =   4\r\n"
                            "         Top             =   1140\r\n"
                            "         Width           =   1155\r\n"
                            "      End\r\n"
                            "   End\r\n"
                            "End\r\n"
                            "Attribute VB_Name = \"Form1\"\r\n";

} // namespace

QString writeDemoForm(const QString& dir) {
    const QString path = dir + QStringLiteral("/Form1.frm");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(DemoFormText) != qint64(sizeof DemoFormText - 1))
        throw std::runtime_error("cannot write the demo form");
    return path;
}

void importDemoForm(const TestDatabase& database) {
    ImportFormFile(writeDemoForm(database.dir()), database.path(), [](const QString&) {});
}

DialogVariables lstObjVariables() {
    return DialogVariables{QStringLiteral("lstObj"),  1860, 120, 3420, 6375, QStringLiteral("Form1"), NoneMark,
                           QStringLiteral("VB.Form"), 5820, 6525};
}
