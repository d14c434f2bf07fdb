#pragma once

#include <QObject>

// What the program shows while an order declaration is on its way: a busy
// task (the server does not tell its progress, and a bar filling by the
// clock would show work that was not done: 98 % at a silent server), and a
// message. Whoever sent the declaration sets the bar once it was accepted.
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
};
