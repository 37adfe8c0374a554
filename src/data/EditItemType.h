// The level editor's kind of an item-group entry. The race never reads it and the tables do not
// carry it, so it has no named values here; entries built from the tables keep the default 0.
#pragma once

enum class EditItemType : int {};
