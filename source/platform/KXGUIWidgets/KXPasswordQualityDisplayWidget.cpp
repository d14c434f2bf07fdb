/*
 * Runs one evaluation for each setData() call and spreads its result over the bar, the text and
 * the hint signal. Only the quality outlives the call; the password is not kept in a member.
 */
#include "KXPasswordQualityDisplayWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

KXPasswordQualityDisplayWidget::KXPasswordQualityDisplayWidget(QWidget* parent)
    : QWidget(parent), myBar(new QProgressBar(this)), myLabel(new QLabel(this))
{
    setProperty("cssstyle", QStringLiteral("PasswordQualityDisplay"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The bar counts in enum values: Empty leaves it blank, Medium fills two thirds. Strong has to
    // stay the highest value.
    myBar->setRange(0, KXPasswordQualityEvaluator::Strong);
    myBar->setValue(0);
    myBar->setTextVisible(false);
    layout->addWidget(myBar, 1);
    layout->addWidget(myLabel);
}

void KXPasswordQualityDisplayWidget::setData(const QString& password, const QString& email, const QString& firstName,
                                             const QString& lastName)
{
    const KXPasswordQualityEvaluator evaluator(password, email, firstName, lastName);
    myQuality = evaluator.quality();
    myBar->setValue(myQuality);
    // The style sheets colour the bar by this property.
    myBar->setProperty("quality", int(myQuality));
    myLabel->setText(KXPasswordQualityEvaluator::qualityText(myQuality));
    // Emitted last, so a receiver that asks quality() gets the new rating.
    emit improvementHintsChanged(evaluator.improvementHints().join(QStringLiteral("<br>")));
}
