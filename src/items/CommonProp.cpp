/*
 * Takes the item, then gives its id to the car; null does nothing.
 */
#include "items/CommonProp.h"

#include "items/PropControl.h"

void CommonProp::GetItem(PropControl* propCon) {
    if (propCon == nullptr) {
        return;
    }
    TakeItem();
    propCon->GetProp(id);
}
