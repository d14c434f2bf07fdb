#pragma once

class KXAreaAbstract;

// Which areas a command over a list of areas touches: by kind (KXAreaType
// bits, 0 for every kind) and by content status (1 empty areas, 2 areas
// with content, 0 both).
class KXAreaFilter
{
public:
    explicit KXAreaFilter(int areaType = 0, int properties = 0) : myAreaType(areaType), myProperties(properties) {}
    int areaType() const { return myAreaType; }
    int properties() const { return myProperties; }
    bool accepts(const KXAreaAbstract* area) const;

private:
    int myAreaType;
    int myProperties;
};
