#pragma once

#include <QColor>
#include <QString>

// Reads the looks a theme's style sheet gives a class of its design areas,
// from rules like "title { color: #b05070; font-family: Georgia }".
class KXCssSheetRules
{
public:
    explicit KXCssSheetRules(const QString& rules) : myRules(rules) {}
    // Invalid or empty when the sheet gives the class none.
    QColor color(const QString& styleClass) const;
    QString fontFamily(const QString& styleClass) const;
    // The colour the class's "background" names.
    QColor backgroundColor(const QString& styleClass) const;
    // The first colour the sheet names at all.
    QColor anyColor() const;

private:
    QString property(const QString& styleClass, const QString& name) const;
    QString myRules;
};
