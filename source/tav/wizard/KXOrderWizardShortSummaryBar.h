#pragma once

#include <QFrame>

class KXOrderWizard;
class QLabel;

// The short overview under the order wizard's screens: the ordered
// articles with their counts and the order value, as the short order
// summary renders them for the wizard's status. Rebuilt whenever the
// wizard's status or the cart's prices change.
class KXOrderWizardShortSummaryBar : public QFrame
{
    Q_OBJECT

public:
    KXOrderWizardShortSummaryBar(QWidget* parent, KXOrderWizard* wizard);
    QString text() const;

public slots:
    void update();

signals:
    void contentChanged(const QString& html);

private:
    KXOrderWizard* myWizard;
    QLabel* myLabel;
};
