// Begins an import of many rows into the db.mdb given as the first argument, prints "ready" and waits on its
// input, so that the test can kill it inside the transaction. The rows count is the second argument.

#include "NoneMark.h"
#include "ObjectTable.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    try {
        ObjectTable table(QString::fromLocal8Bit(argv[1]));
        table.begin();
        table.ClearObjects();
        const int count = std::atoi(argv[2]);
        for (int i = 0; i < count; ++i) {
            table.InsertObject(ObjectRow{QStringLiteral("Killed%1").arg(i), NoneMark, 1, QStringLiteral("VB.Label"),
                                         QStringLiteral("Form1"), NoneMark, QStringLiteral("途中の行"), i, i, i, i});
        }
        std::puts("ready");
        std::fflush(stdout);
        std::getchar();
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
