#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QObject>
#include <QPair>

// The help that offers itself when the user does something it can help
// with. Its advices are texts with placeholders that the situation fills.
class KXProactiveHelpController : public QObject, public KXSingleton<KXProactiveHelpController>
{
    Q_OBJECT
    friend class KXSingleton<KXProactiveHelpController>;

public:
    // The advice shows the text in place of the placeholder from now on.
    void updatePlaceHolderText(int advice, const QString& placeHolder, const QString& text);
    QString placeHolderText(int advice, const QString& placeHolder) const;

private:
    KXProactiveHelpController() = default;

    QHash<QPair<int, QString>, QString> myPlaceHolderTexts;
};
