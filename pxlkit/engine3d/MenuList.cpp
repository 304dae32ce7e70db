#include "pxlkit/engine3d/MenuList.h"

CPxl3DMenuList ListaMenus;
