#include "FailureInFlight.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

using Thrower = std::function<void()>;
Q_DECLARE_METATYPE(Thrower)

// Every kind of exception a command can meet becomes a Failure with the number the windows show for it.
class TestFailureInFlight : public QObject {
    Q_OBJECT
private slots:
    void eachKind_data() {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("a Failure as it is")
            << Thrower([] { throw Failure(Failure::FileNotFound, QStringLiteral("x")); }) << 53 << "x";
        QTest::newRow("out of memory") << Thrower([] { throw std::bad_alloc(); }) << 7 << "メモリが不足しています";
        QTest::newRow("a thread that cannot start")
            << Thrower([] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); })
            << 7 << "システム エラー:";
        QTest::newRow("a denied system call")
            << Thrower([] { throw std::system_error(EACCES, std::generic_category(), "open"); }) << 70
            << "システム エラー: open";
        QTest::newRow("a system error without a VB number")
            << Thrower([] { throw std::system_error(EDEADLK, std::generic_category()); }) << 51 << "システム エラー:";
        QTest::newRow("any other exception")
            << Thrower([] { throw std::out_of_range("vector"); }) << 51 << "内部エラー: vector";
        QTest::newRow("not an exception") << Thrower([] { throw 42; }) << 51 << "内部エラー";
    }

    void eachKind() {
        QFETCH(Thrower, thrower);
        QFETCH(int, number);
        QFETCH(QString, description);
        try {
            thrower();
            QFAIL("nothing thrown");
        } catch (...) {
            const Failure failure = failureInFlight();
            QCOMPARE(failure.number(), number);
            QVERIFY2(failure.description().startsWith(description), qPrintable(failure.description()));
        }
    }
};

QTEST_GUILESS_MAIN(TestFailureInFlight)
#include "tst_failureinflight.moc"
