#pragma once

#include "runtime/ElementManager.h"
#include "runtime/IElement.h"

#include <utility>
#include <vector>

// Walks over a locked list with a function instead of a visitor class.

// Calls f on every element in order, under the list's lock.
template <typename T, typename F>
void forEachIn(ElementManager<T>& list, F f)
{
    struct Each : IElement<T> {
        F* f;
        bool visit(T* element) override
        {
            (*f)(element);
            return false;
        }
    } each;
    each.f = &f;
    list.forEach(each);
}

// The elements in order, taken under the list's lock. Work on them afterwards
// needs no list lock, so it may take the tree's locks in their own order.
template <typename T>
std::vector<T*> childrenOf(ElementManager<T>& list)
{
    std::vector<T*> children;
    forEachIn(list, [&children](T* element) { children.push_back(element); });
    return children;
}
