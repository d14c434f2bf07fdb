#pragma once

#include "KXPasswordQualityEvaluator.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// Shows how strong a password is while it is typed. Every setData answers
// with improvementHintsChanged, also when the hints stayed the same: the
// receivers rebuild their hint text from it (with their own checks, such
// as a mismatching repeat).
class KXPasswordQualityDisplayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXPasswordQualityDisplayWidget(QWidget* parent = nullptr);

    KXPasswordQualityEvaluator::Quality quality() const { return myQuality; }

public slots:
    void setData(const QString& password, const QString& email, const QString& firstName, const QString& lastName);

signals:
    // The hints joined with "<br>"; empty for a strong or an empty password.
    void improvementHintsChanged(const QString& hints);

private:
    QProgressBar* myBar;
    QLabel* myLabel;
    KXPasswordQualityEvaluator::Quality myQuality = KXPasswordQualityEvaluator::Empty;
};
