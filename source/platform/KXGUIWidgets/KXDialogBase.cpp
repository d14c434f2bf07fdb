/*
 * Builds the price hint with its link as rich text, and sizes and places dialogs on the primary
 * screen. The two hint methods differ in the line break, the leading star and the way the extra
 * text is joined on.
 */
#include "KXDialogBase.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QString KXDialogBase::priceListHint(bool canPointOfSale, const QString& linkStyle, const QString& text)
{
    const QString link = QStringLiteral("<a href=\"pricelist\" %1>%2</a>");
    // Both cases link to the same target and differ in wording and label. The inner arg() fills
    // style and label in one pass, so a place marker inside linkStyle is not replaced by the
    // label.
    QString hint = canPointOfSale
        ? QCoreApplication::translate("KXDialogBase", "Alle Preise inkl. MwSt., %1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Preisliste")))
        : QCoreApplication::translate("KXDialogBase", "Alle Preise inkl. MwSt., zzgl. %1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Versandkosten")));
    // The text is added after the last arg(), so a per cent sign in it stays as it is. It becomes
    // part of the markup unescaped.
    if (!text.isEmpty())
        hint += QLatin1Char(' ') + text;
    return hint;
}

QString KXDialogBase::priceListHintDoubleLinerFormatted(bool canPointOfSale, const QString& linkStyle,
                                                       const QString& text)
{
    const QString link = QStringLiteral("<a href=\"pricelist\" %1>%2</a>");
    QString hint = canPointOfSale
        ? QCoreApplication::translate("KXDialogBase", "* Alle Preise inkl. MwSt.,<br>%1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Preisliste")))
        : QCoreApplication::translate("KXDialogBase", "* Alle Preise inkl. MwSt.,<br>zzgl. %1")
              .arg(link.arg(linkStyle, QCoreApplication::translate("KXDialogBase", "Versandkosten")));
    if (!text.isEmpty())
        hint += QStringLiteral("<br>") + text;
    return hint;
}

void KXDialogBase::resizeDialogToPreferredGeometry(QWidget* dialog)
{
    if (!dialog)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize wanted = dialog->sizeHint().expandedTo(QSize(520, 420));
    // On an area of 1024 x 768 the bound is 922 x 691: a dialog asking for 1200 x 500 gets 922 x
    // 500, one asking for 300 x 200 gets 520 x 420.
    const QSize size = wanted.boundedTo(available.size() * 0.9);
    dialog->resize(size);
    // A minimum size above the wanted one wins: centre what the dialog has
    // become, its top left never off the screen.
    const QSize actual = dialog->size();
    const QPoint centred = available.center() - QPoint(actual.width() / 2, actual.height() / 2);
    // A dialog 1100 wide on an area from 0 to 1023 would start at 511 - 550 = -39; qMax moves it
    // to 0.
    dialog->move(qMax(centred.x(), available.left()), qMax(centred.y(), available.top()));
}
