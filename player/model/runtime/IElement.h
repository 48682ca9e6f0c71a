#pragma once

// Visitor of an ElementManager<T>: returning true ends the walk.
template <typename T>
class IElement {
public:
    virtual ~IElement() = default;
    virtual bool visit(T* element) = 0;
};
