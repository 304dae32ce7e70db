#pragma once

class CPxlWindow;

// The tree links of a window. Children are kept bottom to top: painting walks
// a child list from first to last, hit testing from last to first. The root
// node has no window of its own; its children are the top-level windows.
class CPxlWindowNode {
public:
    CPxlWindowNode() = default;
    CPxlWindowNode(const CPxlWindowNode&) = default;
    CPxlWindowNode& operator=(const CPxlWindowNode&) = default;

    static CPxlWindowNode rootOfWindows;

    CPxlWindow* Parent() const { return parent; }
    CPxlWindow* FirstChild() const { return firstChild; }
    CPxlWindow* LastChild() const { return lastChild; }
    CPxlWindow* PrevWnd() const { return prevWnd; }
    CPxlWindow* NextWnd() const { return nextWnd; }
    bool HaveParent() const { return parent != nullptr; }
    CPxlWindowNode* ParentNode() const;
    static CPxlWindowNode* RootNode() { return &rootOfWindows; }
    void ClearNode() { *this = CPxlWindowNode(); }

    // w becomes the last child (top of the z-order), or the first (bottom).
    void AppendNode(CPxlWindow& w);
    void AddNode(CPxlWindow& w);
    // Unlinks this window from its parent's list; its parent pointer and its
    // children stay.
    void RemoveNode();
    void SetPxlParent(CPxlWindow& p) { parent = &p; }
    void SetPxlParent(CPxlWindow* p) { parent = p; }
    // Swap with the next, or the previous, sibling.
    void MoveNodeUp();
    void MoveNodeDown();

protected:
    CPxlWindow* parent = nullptr;
    CPxlWindow* firstChild = nullptr;
    CPxlWindow* lastChild = nullptr;
    CPxlWindow* prevWnd = nullptr;
    CPxlWindow* nextWnd = nullptr;

private:
    CPxlWindow* Self();
};
