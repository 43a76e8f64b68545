#include "PopupMenu.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

// A context menu opens with its first entry highlighted, so that Return runs it: opened by Shift+F10, the user
// has no pointer over an entry.
class TestPopupMenu : public QObject {
    Q_OBJECT
private slots:
    void returnRunsTheHighlightedEntry_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Shift+F10") << true;
        QTest::newRow("right click or menu key") << false;
    }

    void returnRunsTheHighlightedEntry() {
        QFETCH(bool, byKey);
        QWidget window;
        auto* list = new QListWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::optional<int> chosen;
        onContextMenu(list, [&](QPoint at) { chosen = ShowPopupMenu(&window, at, {"&First", "&Second"}); });
        QString highlighted;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            highlighted = menu->activeAction() ? menu->activeAction()->text() : QString();
            QTest::keyClick(menu, Qt::Key_Return);
            // Without a highlighted entry Return does nothing; the menu must not wait for a person then.
            if (menu->isVisible())
                menu->close();
        });
        if (byKey)
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        else
            emit list->customContextMenuRequested(QPoint(4, 4));
        QCOMPARE(highlighted, QStringLiteral("&First"));
        QCOMPARE(chosen, std::optional<int>(0));
    }
};

QTEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"
