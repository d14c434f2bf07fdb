/*
 * Provides the editor's hints as shared widgets, each created by its own static function on first
 * call and returned again on later ones. Callers may change the text before showOnfulfilled()
 * shows the hint for a time or closes it.
 */
#include "KXEditorOverlayHint.h"

#include <QLabel>
#include <QPointer>

#include <functional>

namespace {
// The hint is null before the first call and again if the widget has been deleted, as QPointer
// clears itself; either way a new one is made instead of handing out a dangling pointer.
KXEditorOverlayHint* lazily(QPointer<KXEditorOverlayHint>& hint, const std::function<KXEditorOverlayHint*()>& make)
{
    if (!hint)
        hint = make();
    return hint;
}
}

KXEditorOverlayHint::KXEditorOverlayHint(const QString& objectName, const QString& text)
    : KXOverlayFrame(), myLabel(new QLabel(this))
{
    setObjectName(objectName);
    myLabel->setWordWrap(true);
    myLabel->setMaximumWidth(420);
    setContentWidget(myLabel);
    setText(text);
}

KXEditorOverlayHint* KXEditorOverlayHint::uncompatibleFrameNotification()
{
    static QPointer<KXEditorOverlayHint> hint;
    return lazily(hint, [] {
        return new KXEditorOverlayHint(QStringLiteral("uncompatibleFrameNotification"),
                                       tr("Der Rahmen passt nicht zum Format dieses Produkts."));
    });
}

KXEditorOverlayHint* KXEditorOverlayHint::fontFamilyChangedOnSpotColor()
{
    static QPointer<KXEditorOverlayHint> hint;
    return lazily(hint, [] {
        return new KXEditorOverlayHint(
            QStringLiteral("fontFamilyChangedOnSpotColor"),
            tr("Nicht jede Schriftart kann mit Schmuckfarbe gedruckt werden. Die Schriftart einiger Texte "
               "wurde deshalb geändert."));
    });
}

KXEditorOverlayHint* KXEditorOverlayHint::spotColorGlossNotification()
{
    static QPointer<KXEditorOverlayHint> hint;
    return lazily(hint, [] {
        return new KXEditorOverlayHint(QStringLiteral("spotColorGlossNotification"),
                                       tr("Gold glänzt auf dem Umschlag weniger als die anderen Schmuckfarben."));
    });
}

void KXEditorOverlayHint::setText(const QString& text)
{
    myLabel->setText(text);
}

void KXEditorOverlayHint::setText(const QString& headline, const QString& text)
{
    // Both parts are escaped because the label shows this as rich text, so a "<" in them appears
    // as typed. Passing them in one arg() call keeps a "%2" inside the headline from being
    // replaced by the text.
    myLabel->setText(QStringLiteral("<b>%1</b><br>%2").arg(headline.toHtmlEscaped(), text.toHtmlEscaped()));
}

QString KXEditorOverlayHint::text() const
{
    // After a headline was set this includes the markup: "A" and "B" come back as "<b>A</b><br>B".
    return myLabel->text();
}

void KXEditorOverlayHint::showOnfulfilled(bool condition, int seconds)
{
    // A condition that no longer holds closes the hint at once, even if its seconds have not run
    // out.
    if (!condition) {
        close();
        return;
    }
    show();
    closeAfter(seconds);
}
