// fenwold-makedb PATH: creates a new db.mdb with an empty OBJTBL at PATH; never overwrites a file.

#include "CreateDatabase.h"
#include "Failure.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("使い方: fenwold-makedb <db.mdb のパス>\n", stderr);
        return 2;
    }
    try {
        CreateObjectDatabase(QString::fromLocal8Bit(argv[1]));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
