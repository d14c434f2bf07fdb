#pragma once

#include "KXAPMStatus.h"

#include <QTabWidget>

// The bills of the cart's stored calculation in one window, one tab each:
// the order summary of the order wizard, its short side-bar summary and the
// confirmation page (KXBillPreviewConfirmation).
class KXBillPreviewWindow : public QTabWidget
{
public:
    explicit KXBillPreviewWindow(const KXAPMStatus& status, QWidget* parent = nullptr);

    static QString orderSummaryTitle() { return QStringLiteral("Bestellübersicht"); }
    static QString shortSummaryTitle() { return QStringLiteral("Kurzübersicht"); }
    static QString confirmationTitle() { return QStringLiteral("Auftragsbestätigung"); }

private:
    QWidget* orderSummaryPage(const KXAPMStatus& status);
    QWidget* htmlPage(const QString& html);
};
