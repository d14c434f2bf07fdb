/*
 * Rates a password entirely in the constructor: it gathers one hint for each broken rule and then
 * derives the quality from the length and the number of hints. The getters just hand out that
 * result.
 */
#include "KXPasswordQualityEvaluator.h"

namespace {
// Names shorter than this are too common a part of words to count.
constexpr int SHORTEST_PERSONAL_PART = 3;

// A name of two letters is ignored, while "Max" is found in "climax99", as case does not matter.
bool containsPersonalPart(const QString& password, const QString& part)
{
    const QString trimmed = part.trimmed();
    return trimmed.size() >= SHORTEST_PERSONAL_PART && password.contains(trimmed, Qt::CaseInsensitive);
}
}

int KXPasswordQualityEvaluator::passwordMinimumLength()
{
    return 8;
}

// One or two hints give Medium, three or more Weak. "Abcdefg1" lacks just a special character and
// is Medium; "abcdefgh" lacks capitals, digits and special characters and is Weak.
KXPasswordQualityEvaluator::KXPasswordQualityEvaluator(const QString& password, const QString& email,
                                                       const QString& firstName, const QString& lastName)
{
    // An empty password stays at Empty and gets no hints.
    if (password.isEmpty())
        return;
    bool upper = false, lower = false, digit = false, special = false;
    // A character counts for one class at most. Spaces add to the length alone, and letters
    // without case count as special.
    for (const QChar c : password) {
        if (c.isUpper())
            upper = true;
        else if (c.isLower())
            lower = true;
        else if (c.isDigit())
            digit = true;
        else if (!c.isSpace())
            special = true;
    }
    if (password.size() < passwordMinimumLength())
        myHints << tr("Das Passwort muss mindestens %1 Zeichen lang sein.").arg(passwordMinimumLength());
    if (!upper)
        myHints << tr("Verwenden Sie Großbuchstaben.");
    if (!lower)
        myHints << tr("Verwenden Sie Kleinbuchstaben.");
    if (!digit)
        myHints << tr("Verwenden Sie Zahlen.");
    if (!special)
        myHints << tr("Verwenden Sie Sonderzeichen.");
    // Compared as a whole, so a password holding just a piece of the part before the @ passes.
    const QString emailName = email.section(QLatin1Char('@'), 0, 0);
    if (containsPersonalPart(password, emailName) || containsPersonalPart(password, firstName) ||
        containsPersonalPart(password, lastName))
        myHints << tr("Das Passwort sollte weder Ihren Namen noch Ihre E-Mail-Adresse enthalten.");

    // Too short is weak whatever else it has.
    if (password.size() < passwordMinimumLength() || myHints.size() >= 3)
        myQuality = Weak;
    else
        myQuality = myHints.isEmpty() ? Strong : Medium;
}

QString KXPasswordQualityEvaluator::qualityText(Quality quality)
{
    switch (quality) {
    case Weak:
        return tr("Passwortstärke: schwach");
    case Medium:
        return tr("Passwortstärke: mittel");
    case Strong:
        return tr("Passwortstärke: stark");
    // Empty ends here, and its null text leaves a label blank.
    default:
        return QString();
    }
}
