#pragma once

#include <QString>
#include <QStringList>

// The real VB projects beside the repository, read in place and never copied. A test that needs
// them skips when they are absent, except under CI=true, where their absence fails.
QString corpusDir();

// All files below the corpus whose names end in suffix (case-insensitive), sorted.
QStringList corpusFiles(const QString& suffix);

#define FENWOLD_REQUIRE_CORPUS()                                                                                       \
    do {                                                                                                               \
        if (corpusDir().isEmpty()) {                                                                                   \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                                   \
                QFAIL("the corpus folder ../shared/corpus is missing");                                                \
            QSKIP("the corpus folder ../shared/corpus is absent");                                                     \
        }                                                                                                              \
    } while (false)
