#pragma once

// The area type of a calendarium (a month grid) on template and product
// pages, for the calendar's sources that look for one or lay one out.
namespace KXCalendarAreaTypes {
inline constexpr int CALENDARIUM_AREA = 64;
}
