#pragma once

#include <QMetaType>

// What the photo editor edits for: 1 the photos of the photo browser for a
// product, 2 photo prints, 3 the photos of a product's double page.
class KXFotoEditorConfig
{
public:
    KXFotoEditorConfig() = default;
    explicit KXFotoEditorConfig(int value) : myValue(value) {}
    int value() const { return myValue; }
    bool operator==(const KXFotoEditorConfig& other) const { return myValue == other.myValue; }
    bool operator!=(const KXFotoEditorConfig& other) const { return myValue != other.myValue; }

private:
    int myValue = 1;
};
Q_DECLARE_METATYPE(KXFotoEditorConfig)
