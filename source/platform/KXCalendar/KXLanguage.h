#pragma once

#include <QMetaType>
#include <QString>

// A language whose country's holidays calendars can mark: its code (as
// holiday configurations store it) and the name the user reads.
class KXLanguage
{
public:
    KXLanguage() = default;
    KXLanguage(const QString& code, const QString& visibleName) : myCode(code), myVisibleName(visibleName) {}

    bool isValid() const { return !myCode.isEmpty(); }
    QString code() const { return myCode; }
    QString visibleName() const { return myVisibleName; }

    bool operator==(const KXLanguage& other) const { return myCode == other.myCode; }
    bool operator!=(const KXLanguage& other) const { return !(*this == other); }

private:
    QString myCode;
    QString myVisibleName;
};

Q_DECLARE_METATYPE(KXLanguage)
