#include "ObjectTable.h"

Transaction::Transaction(ObjectTable& table) : m_table(table) {
    m_table.begin();
}

Transaction::~Transaction() {
    if (m_done || !m_table.inTransaction())
        return;
    try {
        m_table.rollback();
    } catch (...) {
        // Nothing more can be done here; SQLite rolls back on close at the latest.
    }
}

void Transaction::commit() {
    m_table.commit();
    m_done = true;
}
