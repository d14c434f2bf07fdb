#pragma once

// The kinds of item a headline bar holds (flag values). The main window's
// headline maps most of them to actions; a dialog's headline shows its
// title, a spacer and the price-list and help items.
enum KXHeadlineItemType {
    KXHeadlineItemHomePage = 1,
    KXHeadlineItemOpenProject = 2,
    KXHeadlineItemCart = 4,
    KXHeadlineItemPriceList = 8,
    KXHeadlineItemPreferences = 16,
    KXHeadlineItemHelp = 32,
    KXHeadlineItemSpacer = 64,
    KXHeadlineItemPrint = 256,
    KXHeadlineItemTitle = 0x4000,
    KXHeadlineItemHomePageOfAssistant = 0x80000,
    KXHeadlineItemCartOfAssistant = 0x100000
};
