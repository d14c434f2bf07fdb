#pragma once

#include <QFlags>

// Which values of a text format a change sets.
enum KXTextFormatMaskEnum {
    KXTextFormatFamily = 0x1,
    KXTextFormatSize = 0x2,
    KXTextFormatBold = 0x4,
    KXTextFormatItalic = 0x8,
    KXTextFormatUnderline = 0x10,
    KXTextFormatHAlignment = 0x20,
    KXTextFormatLineHeight = 0x40,
    KXTextFormatForeground = 0x80,
    KXTextFormatBackground = 0x100,
    KXTextFormatOutline = 0x200,
    KXTextFormatVAlignment = 0x800,
    // Size steps, not values: one step up or down from each size in the text.
    KXTextFormatIncreaseSize = 0x1000,
    KXTextFormatDecreaseSize = 0x2000,
    KXTextFormatVPadding = 0x10000,
    KXTextFormatHPadding = 0x20000,
    // Every value, no steps.
    KXTextFormatAll = 0x30FFF
};
Q_DECLARE_FLAGS(KXTextFormatMask, KXTextFormatMaskEnum)
Q_DECLARE_OPERATORS_FOR_FLAGS(KXTextFormatMask)
