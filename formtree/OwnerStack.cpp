#include "OwnerStack.h"

#include "Failure.h"

#include <QCoreApplication>

OwnerStack::OwnerStack(Entry form) {
    m_entries.push_back(std::move(form));
}

const OwnerStack::Entry& OwnerStack::at(int32_t level) const {
    if (level < 0 || size_t(level) >= m_entries.size())
        throw Failure(
            Failure::SubscriptOutOfRange,
            QCoreApplication::translate("fenwold-import",
                                        "インデックスが有効範囲にありません (所有者となるオブジェクトがありません)"));
    return m_entries[size_t(level)];
}

void OwnerStack::place(int32_t level, Entry entry) {
    m_entries.resize(size_t(level) + 1);
    m_entries.back() = std::move(entry);
}
