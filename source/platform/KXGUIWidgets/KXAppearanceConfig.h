#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QColor>

// How the program looks for this delivery: whether the menu bar and the
// headline bar are shown and whether it runs as a white-label product.
// Stored in the settings group "Appearance" (defaults: menu and headline
// shown, not white-label).
class KXAppearanceConfig : public KXSettings, public KXSingleton<KXAppearanceConfig>
{
    friend class KXSingleton<KXAppearanceConfig>;

public:
    bool showMenu() const { return value(QStringLiteral("showMenu"), true).toBool(); }
    bool showHeadline() const { return value(QStringLiteral("showHeadline"), true).toBool(); }
    bool isWhiteLabelTAV() const { return value(QStringLiteral("whiteLabel"), false).toBool(); }
    // The design element id of the style a white-labelled book gets when its
    // user chose none: the bundled "Klassisch" unless configured.
    QString whiteLabelStyleDesignElementId() const
    {
        return value(QStringLiteral("whiteLabelStyle"), QStringLiteral("125115")).toString();
    }
    void setWhiteLabelStyleDesignElementId(const QString& id) { writeEntry(QStringLiteral("whiteLabelStyle"), id); }
    // A colour of the skin by its role bit (0x100000000 links, 0x1000000
    // the entries of the choosers above content lists, 0x40 the background
    // of highlighted rows under black text); an unset role gives the skin's
    // default for it, the link blue for most.
    QColor color(qint64 role) const
    {
        const QString fallback = role == 0x1000000 ? QStringLiteral("#eef2f6")
                                 : role == 0x40    ? QStringLiteral("#e4eef7")
                                                   : QStringLiteral("#1a6fb5");
        return QColor(value(QStringLiteral("color_%1").arg(role, 0, 16), fallback).toString());
    }
    // A white-labelled program may do without the design chooser.
    bool allowTargetDesignStyleDialog() const { return !value(QStringLiteral("suppressTargetDesignStyleDialog"), false).toBool(); }
    void suppressTargetDesignStyleDialog(bool suppress) { writeEntry(QStringLiteral("suppressTargetDesignStyleDialog"), suppress); }
    // Coupons on the order check of an online order (on unless switched
    // off) and whether their entry line shows at once (else behind a link).
    bool couponsEnabledOnlineOrder() const { return value(QStringLiteral("couponsOnlineOrder"), true).toBool(); }
    void setCouponsEnabledOnlineOrder(bool enabled) { writeEntry(QStringLiteral("couponsOnlineOrder"), enabled); }
    bool showCouponInputLine() const { return value(QStringLiteral("showCouponInputLine"), false).toBool(); }
    void setShowCouponInputLine(bool show) { writeEntry(QStringLiteral("showCouponInputLine"), show); }
    // Whether an order may go to another address than the bill (on unless
    // switched off).
    bool enableAlternativeShippingAddress() const { return value(QStringLiteral("alternativeShippingAddress"), true).toBool(); }
    void setEnableAlternativeShippingAddress(bool enable) { writeEntry(QStringLiteral("alternativeShippingAddress"), enable); }
    void setShowMenu(bool show) { writeEntry(QStringLiteral("showMenu"), show); }
    void setShowHeadline(bool show) { writeEntry(QStringLiteral("showHeadline"), show); }
    void setWhiteLabelTAV(bool whiteLabel) { writeEntry(QStringLiteral("whiteLabel"), whiteLabel); }

private:
    KXAppearanceConfig() : KXSettings(QStringLiteral("Appearance")) {}
};
