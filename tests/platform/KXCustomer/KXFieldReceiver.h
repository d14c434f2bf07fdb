#pragma once

#include "KXCustomerFieldReceiver.h"
#include "KXPasswordQualityDisplayWidget.h"

#include <QObject>
#include <QStringList>

// Stands for a screen that takes customer field editors: it records what
// the editors call and asks for password ratings.
class KXFieldReceiver : public QObject, public KXCustomerFieldReceiver
{
    Q_OBJECT

public:
    QStringList checkedTexts;
    QStringList passwordHints;

    void checkFieldText(const QString& text) override { checkedTexts << text; }
    void attachPasswordQualityDisplay(KXPasswordQualityDisplayWidget* display) override
    {
        connect(this, &KXFieldReceiver::changePasswordQualityData, display, &KXPasswordQualityDisplayWidget::setData);
        connect(display, &KXPasswordQualityDisplayWidget::improvementHintsChanged, this,
                [this](const QString& hints) { passwordHints << hints; });
    }

signals:
    void changePasswordQualityData(const QString& password, const QString& email, const QString& firstName,
                                   const QString& lastName);
};
