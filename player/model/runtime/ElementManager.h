#pragma once

#include "runtime/CThreadLock.h"
#include "runtime/CThreadLockHandle.h"
#include "runtime/IElement.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>

// A locked ordered list of tree objects. Every operation holds the list's lock for
// its whole duration, a walk included; the lock is re-entrant, so a visitor may use
// the list it walks from the same thread (removing the element it visits is safe).
//
// Membership holds one reference on each element (add, append, remove), except for
// appendPlain, whose elements are plain records the list owner frees itself.
// Destroying the list does not release the elements: the owner clears them first.
template <typename T>
class ElementManager {
public:
    ElementManager() = default;
    ElementManager(const ElementManager&) = delete;
    ElementManager& operator=(const ElementManager&) = delete;

    // Visits first to last; stops after the first visit that returns true.
    void forEach(IElement<T>& visitor)
    {
        CThreadLockHandle guard(&lock_, true);
        for (auto it = items_.begin(); it != items_.end();) {
            T* element = *it++;
            if (visitor.visit(element))
                return;
        }
    }

    // Last to first: a screen draws its acts this way so the first, global act lands on top.
    void forEachReverse(IElement<T>& visitor)
    {
        CThreadLockHandle guard(&lock_, true);
        for (auto it = items_.end(); it != items_.begin();) {
            T* element = *--it;
            if (visitor.visit(element))
                return;
        }
    }

    // Inserts e at the end when before is null, in front of before when it is in the
    // list, and at the front otherwise (any non-null value that is no element puts e first).
    void add(T* e, T* before)
    {
        CThreadLockHandle guard(&lock_, true);
        e->addRef();
        if (!before) {
            items_.push_back(e);
            return;
        }
        items_.insert(find(before), e);
    }

    void append(T* e)
    {
        CThreadLockHandle guard(&lock_, true);
        e->addRef();
        items_.push_back(e);
    }

    void appendPlain(T* e)
    {
        CThreadLockHandle guard(&lock_, true);
        items_.push_back(e);
    }

    // Unlinks the first node holding e and drops the list's reference on it.
    bool remove(T* e)
    {
        CThreadLockHandle guard(&lock_, true);
        auto it = findExact(e);
        if (it == items_.end())
            return false;
        items_.erase(it);
        e->release();
        return true;
    }

    // With e null: the first element, wrapped false. Otherwise the element after e;
    // after the last element, or for one not in the list, the first with wrapped true.
    T* next(T* e, bool& wrapped)
    {
        CThreadLockHandle guard(&lock_, true);
        wrapped = false;
        if (!e)
            return items_.empty() ? nullptr : items_.front();
        auto it = findExact(e);
        if (it != items_.end() && ++it != items_.end())
            return *it;
        wrapped = true;
        return items_.front();
    }

    // The element before e; for null, the first element or one not in the list, the
    // last element. wrapped is always false.
    T* previous(T* e, bool& wrapped)
    {
        CThreadLockHandle guard(&lock_, true);
        wrapped = false;
        if (items_.empty())
            return nullptr;
        auto it = e ? findExact(e) : items_.end();
        if (it == items_.end() || it == items_.begin())
            return items_.back();
        return *--it;
    }

    // Swaps e with its predecessor; a first or absent e leaves the order as it is.
    // Only the order changes: no reference is taken or dropped.
    void moveUp(T* e)
    {
        CThreadLockHandle guard(&lock_, true);
        auto it = findExact(e);
        if (it == items_.end() || it == items_.begin())
            return;
        std::iter_swap(it, std::prev(it));
    }

    // Swaps e with its successor; a last or absent e leaves the order as it is.
    void moveDown(T* e)
    {
        CThreadLockHandle guard(&lock_, true);
        auto it = findExact(e);
        if (it == items_.end() || std::next(it) == items_.end())
            return;
        std::iter_swap(it, std::next(it));
    }

    // Takes e out and puts it back in front of before, or last when before is null or
    // no element; an absent e, or e before itself, leaves the order as it is.
    void move(T* e, T* before)
    {
        CThreadLockHandle guard(&lock_, true);
        auto it = findExact(e);
        if (it == items_.end() || e == before)
            return;
        items_.erase(it);
        auto target = before ? findExact(before) : items_.end();
        items_.insert(target, e);
    }

    T* at(int32_t index)
    {
        CThreadLockHandle guard(&lock_, true);
        if (index < 0 || index >= static_cast<int32_t>(items_.size()))
            return nullptr;
        auto it = items_.begin();
        std::advance(it, index);
        return *it;
    }

    T* first()
    {
        CThreadLockHandle guard(&lock_, true);
        return items_.empty() ? nullptr : items_.front();
    }

    bool contains(T* e)
    {
        CThreadLockHandle guard(&lock_, true);
        return findExact(e) != items_.end();
    }

    int32_t count()
    {
        CThreadLockHandle guard(&lock_, true);
        return static_cast<int32_t>(items_.size());
    }

    // The list's lock, for callers that must hold it across several operations.
    IThreadLock& lock() { return lock_; }

private:
    using Iter = typename std::list<T*>::iterator;

    Iter findExact(T* e)
    {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it == e)
                return it;
        return items_.end();
    }

    // Where to insert in front of before: its node, or the front when it is no element.
    Iter find(T* before)
    {
        auto it = findExact(before);
        return it == items_.end() ? items_.begin() : it;
    }

    std::list<T*> items_;
    CThreadLock lock_;
};
