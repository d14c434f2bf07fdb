#pragma once

#include "KXProactiveHelpAdviceEnum.h"

#include <QMetaType>
#include <QString>

// One advice for the proactive help: its kind and the text to show.
class KXProactiveHelpTransferContent
{
public:
    KXProactiveHelpTransferContent() = default;
    KXProactiveHelpTransferContent(KXProactiveHelpAdviceEnum advice, const QString& text) : myAdvice(advice), myText(text) {}

    KXProactiveHelpAdviceEnum advice() const { return myAdvice; }
    QString text() const { return myText; }
    bool operator==(const KXProactiveHelpTransferContent& other) const
    {
        return myAdvice == other.myAdvice && myText == other.myText;
    }

    // Registers the type under its own name, so that a QVariant of it can
    // cross queued connections; repeated calls do nothing more.
    static int registerMetaType();

private:
    KXProactiveHelpAdviceEnum myAdvice = KXProactiveHelpAdviceFotoChoiceChanged;
    QString myText;
};

Q_DECLARE_METATYPE(KXProactiveHelpTransferContent)
