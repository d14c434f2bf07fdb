#pragma once

// Kinds of holidays, one bit each; a look-up may ask for several at once.
enum KXCalendariumHolidayType {
    KXCalendariumHolidaySchool = 16,
    KXCalendariumHolidayNational = 32,
    KXCalendariumHolidayRegional = 64,
    // Public holidays of the country or of the province.
    KXCalendariumHolidayPublic = KXCalendariumHolidayNational | KXCalendariumHolidayRegional
};
