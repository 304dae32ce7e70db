#pragma once

class CPxlDrawContext;

// The 3D menus of the program, drawn over every finished 3D scene. No menus
// exist yet: the list draws nothing.
class CPxl3DMenuList {
public:
    CPxl3DMenuList() = default;
    CPxl3DMenuList(const CPxl3DMenuList&) = delete;
    CPxl3DMenuList& operator=(const CPxl3DMenuList&) = delete;
    virtual ~CPxl3DMenuList() = default;

    void Dibuja(CPxlDrawContext&) {}
};

// The program's one menu list.
extern CPxl3DMenuList ListaMenus;
