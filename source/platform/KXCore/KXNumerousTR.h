#pragma once

#include <QMap>
#include <QString>

// Picks the text for a number: the text registered for exactly that
// number, else the default text (registered for DEFAULT_NUMBER). Every
// "%n" of the picked text becomes the number; other place markers stay for
// the caller.
class KXNumerousTR
{
public:
    static constexpr int DEFAULT_NUMBER = -1;

    KXNumerousTR() = default;
    // The default text, as cwtr(DEFAULT_NUMBER, text) does.
    explicit KXNumerousTR(const QString& defaultText) { cwtr(DEFAULT_NUMBER, defaultText); }

    // Registers the text for the number; a later one for the same number wins.
    KXNumerousTR& cwtr(int number, const QString& text);
    // The text for the number; empty when neither it nor a default is registered.
    QString tr(int number) const;

private:
    QMap<int, QString> myTexts;
};
