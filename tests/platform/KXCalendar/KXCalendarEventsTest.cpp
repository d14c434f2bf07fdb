#include "KXCalendarEventListWidget.h"
#include "KXCalendarEventRegistry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Products that keep their entries as the editor's do: each changed list
// given back is theirs, and they announce it.
class CalendarEvents : public ::testing::Test
{
protected:
    void TearDown() override { registry->clearActiveProduct(); }

    void activate(const QString& id)
    {
        registry->setActiveProduct(
            id, [this, id] { return kept.value(id); },
            [this, id](const QList<KXCalendarEventRegistry::Event>& events) {
                kept[id] = events;
                registry->notifyEventsChanged();
            });
    }

    KXCalendarEventRegistry* registry = KXCalendarEventRegistry::instance();
    QHash<QString, QList<KXCalendarEventRegistry::Event>> kept;
};

TEST_F(CalendarEvents, EntriesBelongToTheActiveProductAndStaySortedByDate)
{
    activate(QStringLiteral("a"));
    ASSERT_TRUE(registry->addEvent(QDate(2027, 6, 1), QStringLiteral("Sommerfest")));
    ASSERT_TRUE(registry->addEvent(QDate(2027, 2, 3), QStringLiteral(" Geburtstag ")));
    ASSERT_EQ(registry->events().size(), 2);
    EXPECT_EQ(registry->events().first(), KXCalendarEventRegistry::Event(QDate(2027, 2, 3), QStringLiteral("Geburtstag")));
    activate(QStringLiteral("b-empty"));
    EXPECT_TRUE(registry->events().isEmpty());
    activate(QStringLiteral("a"));
    EXPECT_EQ(registry->events().size(), 2);
    ASSERT_TRUE(registry->removeEvent(0));
    EXPECT_EQ(registry->events().first().second, QStringLiteral("Sommerfest"));
    EXPECT_FALSE(registry->removeEvent(5));
}

// What cannot be an entry is refused without a change.
struct RefusedCase
{
    const char* name;
    const char* modelId;
    QDate date;
    const char* text;
};

class RefusedEvents : public CalendarEvents, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedEvents, LeaveTheEntriesAlone)
{
    if (*GetParam().modelId)
        activate(QString::fromLatin1(GetParam().modelId));
    QSignalSpy changed(registry, &KXCalendarEventRegistry::eventsChanged);
    EXPECT_FALSE(registry->addEvent(GetParam().date, QString::fromUtf8(GetParam().text)));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(registry->events().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedEvents,
                         ::testing::Values(RefusedCase{"NoActiveProduct", "", QDate(2027, 1, 1), "Neujahr"},
                                           RefusedCase{"InvalidDate", "a", QDate(), "Neujahr"},
                                           RefusedCase{"BlankText", "a", QDate(2027, 1, 1), "   "}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarEvents, TheListAddsThroughTheRegistryAndTellsOnlyOfAddedEntries)
{
    KXCalendarEventListWidget list;
    QSignalSpy added(&list, &KXCalendarEventListWidget::calendarEventAdded);
    list.addEntry();
    EXPECT_EQ(added.count(), 0) << "no active product";
    EXPECT_FALSE(list.findChild<QPushButton*>()->isEnabled());
    activate(QStringLiteral("a"));
    list.dateEdit()->setDate(QDate(2027, 12, 24));
    list.textEdit()->setText(QStringLiteral("Heiligabend"));
    list.addEntry();
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(list.textEdit()->text().isEmpty());
    ASSERT_EQ(list.list()->count(), 1);
    EXPECT_EQ(list.list()->item(0)->text(), QStringLiteral("24.12.2027  Heiligabend"));
    list.list()->setCurrentRow(0);
    list.removeSelectedEntry();
    EXPECT_EQ(list.list()->count(), 0);
}
