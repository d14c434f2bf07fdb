#pragma once

#include "KXAngle.h"
#include "KXAreaDecoration.h"
#include "KXAreaType.h"

#include <QObject>
#include <QColor>
#include <QRectF>
#include <QVariantMap>

class KXModel;
class KXPage;

// A design area of a page: its kind (KXAreaType), its place in page units,
// its angle in whole degrees, its content (a photo's path, a text, a
// clipart id) and its decoration. Changes made inside a macro of the
// product are undoable.
class KXAreaAbstract : public QObject
{
    Q_OBJECT

public:
    explicit KXAreaAbstract(int areaType, QObject* parent = nullptr) : QObject(parent), myAreaType(areaType) {}
    int areaType() const { return myAreaType; }
    bool isOfType(int typeMask) const { return (myAreaType & typeMask) != 0; }
    QRectF rect() const { return myRect; }
    void setRect(const QRectF& rect);
    int angle() const { return myAngle; }
    void setAngle(int angle);
    QString content() const { return myContent; }
    void setContent(const QString& content);
    bool hasContent() const { return !myContent.isEmpty(); }
    KXAreaDecoration decoration() const { return myDecoration; }
    void setDecoration(const KXAreaDecoration& decoration);
    // A decoration chosen for several areas: values marked as differing
    // keep this area's own.
    void applyDecoration(const KXAreaDecoration& decoration) { setDecoration(decoration.appliedTo(myDecoration)); }

    KXPage* page() const;
    KXModel* model() const;
    // The role of a text area's text (KXAreaTextType); 0 for other kinds.
    int textType() const { return myTextType; }
    void setTextType(int textType);

    // The place within the double page: the pages lie side by side.
    QRectF rectInModel() const;
    KXAngle rotation() const { return KXAngle(myAngle); }
    // Ability bits: 16 may be rotated, 0x40 may be cut, 0x80 may be copied.
    int abilities() const { return myAbilities; }
    void setAbilities(int abilities) { myAbilities = abilities; }
    // Zoom of the content within the frame, in levels (0 fits the frame),
    // and the content's own turn in degrees.
    double contentZoom() const { return myContentZoom; }
    int contentRotation() const { return myContentRotation; }
    // The part of a text area's text that is marked while it is edited.
    QString selectedText() const { return mySelectedText; }
    void setSelectedText(const QString& text) { mySelectedText = text; }
    // Where a text area's cursor stands while it is edited, as a character
    // index; -1 when no cursor is placed (text then goes at the end).
    int textCursor() const { return myTextCursor; }
    void setTextCursor(int position) { myTextCursor = position; }
    // Puts the text in at the cursor, which then stands behind it;
    // undoable inside a macro of the product.
    void insertText(const QString& text);
    // For undo commands, which keep the old values themselves: the values
    // are set without being recorded.
    void applyGeometry(const QRectF& rect, int angle);
    void applyContentZoom(double levels);
    void applyContentRotation(int degrees);

    // Number of the area, unique in the running program.
    uint areaId() const { return myAreaId; }
    // Settings beyond place, content and decoration, by name. applySetting
    // changes at once and is not recorded; undo commands and view settings
    // use it.
    QVariant setting(const QString& name, const QVariant& defaultValue = QVariant()) const
    {
        return mySettings.value(name, defaultValue);
    }
    void applySetting(const QString& name, const QVariant& value);
    // Photo areas: automatic image correction, and the flags of the
    // automatic optimisations (KXABOUsageIndicator) the photo uses.
    bool abkEnabled() const { return setting(QStringLiteral("abk"), false).toBool(); }
    int determineKXABOUsage() const { return setting(QStringLiteral("aboUsage"), 0).toInt(); }
    void setABOUsage(int usage) { applySetting(QStringLiteral("aboUsage"), usage); }
    bool hasValidFoto() const { return isOfType(KXAreaPhoto | KXAreaPhotoBackground) && hasContent(); }
    // Text areas: spell-check highlighting, a view setting.
    bool syntaxHighlightingEnabled() const { return setting(QStringLiteral("syntaxHighlighting"), true).toBool(); }
    void setSyntaxHighlightingEnabled(bool on) { applySetting(QStringLiteral("syntaxHighlighting"), on); }
    // The design's custom colour; invalid when none is set.
    QColor customColor() const { return setting(QStringLiteral("customColor")).value<QColor>(); }
    // Text areas print in the product's spot colour.
    bool spotColorApplied() const { return setting(QStringLiteral("applySpotColor"), false).toBool(); }
    // Photo areas can be cut to the shape of a mask (a mask decoration's id;
    // empty for none).
    bool canHaveMask() const { return isOfType(KXAreaPhoto | KXAreaPhotoBackground); }
    QString mask() const { return myMask; }
    bool hasMask() const { return !myMask.isEmpty(); }
    void setMask(const QString& maskId);
    // Whether the area prints in the product's spot colour (undoable), and
    // whether the user switched that off for the element for good.
    bool usesSpotColor() const { return myUsesSpotColor; }
    void setUsesSpotColor(bool uses);
    bool spotColorOnUserElementDisabled() const { return mySpotColorDisabled; }
    void setSpotColorOnUserElementDisabled(bool disabled) { mySpotColorDisabled = disabled; }
    bool allows(int abilityMask) const { return (myAbilities & abilityMask) == abilityMask; }
    // The template layers (KXTemplateLayerType bits) of the template that put
    // the area on its page; 0 for what the user made. Theme content lies on
    // layers that can be taken off the pages as a whole.
    int templateLayer() const { return myTemplateLayer; }
    void setTemplateLayer(int layerMask) { myTemplateLayer = layerMask; }
    bool isOnTemplateLayer(int layerMask) const { return (myTemplateLayer & layerMask) != 0; }
    // A locked page keeps its layout: its areas may be emptied, not taken off.
    bool mayBeDeletedNow() const;
    // Whether the user may keep the element for later use: not on a locked page.
    bool mayBeSavedByUser() const;
    // Clipart areas: the clipart is one of the user's own elements, and its
    // colours were changed on the page.
    bool isUserElement() const { return setting(QStringLiteral("userElement"), false).toBool(); }
    bool clipartConfigurationHasChanges() const { return setting(QStringLiteral("clipartChanges"), false).toBool(); }

signals:
    void areaChanged();

private:
    int myAreaType;
    QRectF myRect;
    int myAngle = 0;
    QString myContent;
    KXAreaDecoration myDecoration;
    int myTextType = 0;
    int myAbilities = 0x27BFFF;
    double myContentZoom = 0;
    int myContentRotation = 0;
    QString mySelectedText;
    int myTextCursor = -1;
    uint myAreaId = nextAreaId();
    QVariantMap mySettings;
    static uint nextAreaId();
    QString myMask;
    bool myUsesSpotColor = false;
    bool mySpotColorDisabled = false;
    int myTemplateLayer = 0;
};
