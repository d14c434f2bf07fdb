#pragma once

#include <QObject>
#include <QTimeLine>

// What the program shows while an order declaration is on its way: a task
// with a percentage that runs along a time line (the server does not tell
// its progress), and messages on the way.
class KXXTCIOrderDeclarationProcessingSlideShow : public QObject
{
    Q_OBJECT

public:
    explicit KXXTCIOrderDeclarationProcessingSlideShow(QObject* parent = nullptr);

    void start();
    void stop();

signals:
    void percentageChanged(int thePercentage);
    void slideShowMessage(const QString& theMessage);
    void slideShowStarted(const QString& theTaskDescription, int theStepCount, bool theShowRemainingTime,
                          bool theShowSpeed);

private:
    QTimeLine myTimeLine;
};
