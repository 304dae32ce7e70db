#include "manager/app/SharedPictures.h"

// The player list brings its pictures with it; until then there are none.
void LoadListPictures() {}
void FreeListPictures() {}
