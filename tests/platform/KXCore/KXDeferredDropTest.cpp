#include "KXDeferredDrop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Drops run after the event that posted them, in their order; a drop that
// arrives while another's work waits in a local event loop runs after that
// work, not inside it; a drop whose receiver went is left out.
TEST(DeferredDrop, RunsAfterTheEventInOrderAndNeverInsideAnother)
{
    QObject receiver;
    auto gone = std::make_unique<QObject>();
    QStringList ran;
    KXDeferredDrop::post(&receiver, [&] {
        ran << QStringLiteral("first begins");
        KXDeferredDrop::post(&receiver, [&] { ran << QStringLiteral("arrived meanwhile"); });
        QEventLoop waiting;
        QTimer::singleShot(20, &waiting, &QEventLoop::quit);
        waiting.exec();
        ran << QStringLiteral("first ends");
    });
    KXDeferredDrop::post(gone.get(), [&] { ran << QStringLiteral("receiver gone"); });
    KXDeferredDrop::post(&receiver, [&] { ran << QStringLiteral("second"); });
    gone.reset();
    EXPECT_TRUE(ran.isEmpty()) << "nothing runs inside the drop event";

    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first begins"), QStringLiteral("first ends"), QStringLiteral("second"),
                                QStringLiteral("arrived meanwhile")}));

    ran.clear();
    KXDeferredDrop::post(&receiver, [&] { ran << QStringLiteral("later drop"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList{QStringLiteral("later drop")});
}
