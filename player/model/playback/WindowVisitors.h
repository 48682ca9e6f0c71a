#pragma once

#include "IMessageEngine.h"
#include "playback/ActContent.h"
#include "runtime/IElement.h"

// The visitors an act runs over its windows.

template <typename T>
struct pause_t {
    void operator()(T* window) { window->pause(); }
};
template <typename T>
struct coutinue_t {
    void operator()(T* window) { window->resume(); }
};
template <typename T>
struct stop_t {
    void operator()(T* window) { window->stopPlay(); }
};

// Applies one operation to every child.
template <typename Op, typename T>
class DispatherChild : public IElement<T> {
public:
    bool visit(T* child) override
    {
        Op()(child);
        return false;
    }
};

// Finds a window that holds at least one material.
template <typename T>
class ConfirmHasContent : public IElement<T> {
public:
    bool found = false;
    bool visit(T* window) override
    {
        if (window->count() == 0)
            return false;
        found = true;
        return true;
    }
};

// Clears its flag at the first window with materials that has not finished a pass.
class ConfirmFinishAll : public IElement<ActContent> {
public:
    bool allFinished = true;
    bool visit(ActContent* window) override
    {
        if (window->count() == 0 || window->passCount() != 0)
            return false;
        allFinished = false;
        return true;
    }
};

// Finds the window that carries the notice mark.
class FindNoticeAC : public IElement<ActContent> {
public:
    ActContent* found = nullptr;
    bool visit(ActContent* window) override
    {
        if (!window->noticeMark())
            return false;
        found = window;
        return true;
    }
};

// Posts next (21) or previous (22) material to every window, with the act as parameter.
template <typename A>
class SEND_T : public IElement<ActContent> {
public:
    SEND_T(IMessageEngine* engine, int type, A* act) : engine_(engine), type_(type), act_(act) {}
    bool visit(ActContent* window) override
    {
        engine_->post(type_, &act_, sizeof act_, window, 0);
        return false;
    }

private:
    IMessageEngine* engine_;
    int type_;
    A* act_;
};
