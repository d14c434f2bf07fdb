#pragma once

#include <QString>

// A key account's id as the key-account file names it ("10422"; test
// installations "TEST-4711"). Its number is what orders carry.
class KXKeyAccountId
{
public:
    explicit KXKeyAccountId(const QString& text = QString()) : myText(text) {}
    QString toString() const { return myText; }
    bool isTestClient() const { return myText.startsWith(QLatin1String("TEST"), Qt::CaseInsensitive); }
    // The number after a test prefix; 0 when the id holds none.
    int id() const
    {
        QString digits = myText;
        if (isTestClient())
            digits = digits.mid(4);
        if (digits.startsWith(QLatin1Char('-')))
            digits = digits.mid(1);
        return digits.toInt();
    }

private:
    QString myText;
};
