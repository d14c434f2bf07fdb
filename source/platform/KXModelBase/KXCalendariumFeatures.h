#pragma once

// What a calendar shows besides its dates, one bit each, as the holiday
// configuration of a calendar switches them.
enum KXCalendariumFeatures {
    KXCalendariumFeatureHolidays = 1,
    KXCalendariumFeaturePersonalEntries = 2,
    KXCalendariumFeatureSchoolHolidays = 4,
    KXCalendariumFeatureCalendarWeeks = 32
};

// What the calendariums of a calendar can show, one bit each; a
// calendarium kind offers some of them.
enum KXCalendariumDisplayAbilities {
    KXCalendariumAbilityNone = 0,
    KXCalendariumAbilityHolidays = 2,
    KXCalendariumAbilityPersonalEntries = 4,
    KXCalendariumAbilityCalendarWeeks = 8
};
