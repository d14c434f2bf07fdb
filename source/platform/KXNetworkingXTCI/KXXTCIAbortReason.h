#pragma once

#include <QString>

// Why an online order was not placed, as the end of the server session
// reports it: 0 no reason, 1 the question was closed without an answer,
// 2 the order took too long, 4 the progress froze, 8 another technical
// problem, 16 a personal reason, 32 problems with the payment. The free
// text goes to the order server only, never into a log.
class KXXTCIAbortReason
{
public:
    KXXTCIAbortReason(int type = 0, const QString& userText = QString()) : myType(type), myUserText(userText) {}

    int type() const { return myType; }
    void setType(int type) { myType = type; }
    QString userText() const { return myUserText; }
    void setUserText(const QString& text) { myUserText = text; }

private:
    int myType;
    QString myUserText;
};
