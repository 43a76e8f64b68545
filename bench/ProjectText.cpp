#include "ProjectText.h"

#include "FormText.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

void touch(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path.toStdString());
}

} // namespace

QString projectFormEntry(int i) {
    if (i == 0)
        return QStringLiteral("frmMain.frm");
    const QString number = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    if (i % 4 == 1)
        return QStringLiteral("Forms\\frm受注明細") + number + QStringLiteral(".frm");
    if (i % 16 == 2)
        return QStringLiteral("frmDialog") + number + QStringLiteral(".frm");
    return QStringLiteral("Forms\\frmOrder") + number + QStringLiteral(".frm");
}

QString writeProject(const QString& directory, int forms) {
    if (!QDir(directory).mkpath(QStringLiteral("Forms")))
        throw std::runtime_error("cannot create " + directory.toStdString());
    std::vector<int> order(forms);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(20240601));

    QString text =
        QStringLiteral("Type=Exe\r\n"
                       "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\..\\WINDOWS\\"
                       "system32\\stdole2.tlb#OLE Automation\r\n"
                       "Reference=*\\G{00000205-0000-0010-8000-00AA006D2EA4}#2.5#0#..\\..\\Program Files\\"
                       "Common Files\\System\\ado\\msado25.tlb#Microsoft ActiveX Data Objects 2.5 Library\r\n"
                       "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n"
                       "Object={F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0; comdlg32.ocx\r\n");
    for (int k = 0; k < forms; ++k) {
        const QString entry = projectFormEntry(order[k]);
        text += QStringLiteral("Form=") + entry + QStringLiteral("\r\n");
        touch(directory + QLatin1Char('/') + QString(entry).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (k % 50 == 0)
            text += QStringLiteral("Module=modCommon%1; Modules\\modCommon%1.bas\r\n"
                                   "Class=clsOrder%1; Classes\\clsOrder%1.cls\r\n")
                        .arg(k);
    }
    text += QStringLiteral("IconForm=\"frmMain\"\r\n"
                           "Startup=\"frmMain\"\r\n"
                           "HelpFile=\"\"\r\n"
                           "Title=\"受注管理システム\"\r\n"
                           "ExeName32=\"OrderSystem.exe\"\r\n"
                           "Command32=\"\"\r\n"
                           "Name=\"OrderSystem\"\r\n"
                           "HelpContextID=\"0\"\r\n"
                           "CompatibleMode=\"0\"\r\n"
                           "MajorVer=1\r\nMinorVer=0\r\nRevisionVer=0\r\nAutoIncrementVer=0\r\n"
                           "ServerSupportFiles=0\r\n"
                           "VersionCompanyName=\"山田商事株式会社\"\r\n"
                           "CompilationType=0\r\nOptimizationType=0\r\nFavorPentiumPro(tm)=0\r\n"
                           "CodeViewDebugInfo=0\r\nNoAliasing=0\r\nBoundsCheck=0\r\nOverflowCheck=0\r\n"
                           "FlPointCheck=0\r\nFDIVCheck=0\r\nUnroundedFP=0\r\nStartMode=0\r\nUnattended=0\r\n"
                           "Retained=0\r\nThreadPerObject=0\r\nMaxNumberOfThreads=1\r\n"
                           "\r\n[MS Transaction Server]\r\nAutoRefresh=1\r\n");
    const QString projectPath = directory + QStringLiteral("/OrderSystem.vbp");
    QFile project(projectPath);
    const QByteArray bytes = toCp932(text);
    if (!project.open(QIODevice::WriteOnly) || project.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + projectPath.toStdString());
    return projectPath;
}
