// libFuzzer target: any bytes as a form file imported into a new database, whose one row every roll
// back must bring back. One connection serves every input, so that a run is not spent opening the file.
#include "CreateDatabase.h"
#include "FuzzChecks.h"
#include "NoneMark.h"
#include "ObjectTable.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<ObjectTable> table;
ObjectRow kept;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QString path = FuzzFolder() + QStringLiteral("/db.mdb");
    CreateObjectDatabase(path);
    kept = ObjectRow{QStringLiteral("Kept"),
                     NoneMark,
                     0,
                     QStringLiteral("VB.Form"),
                     NoneMark,
                     NoneMark,
                     QStringLiteral("前回"),
                     3195,
                     60,
                     345,
                     4680};
    table = std::make_unique<ObjectTable>(path);
    Transaction transaction(*table);
    table->InsertObject(kept);
    transaction.commit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckFormImport(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), *table, kept);
    return 0;
}
