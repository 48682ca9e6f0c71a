#pragma once

#include "IRendererProbe.h"

#include <QSet>

#include <memory>
#include <utility>

// A renderer with chosen capabilities that counts the objects it has alive.
class FakeRendererProbe : public IRendererProbe {
public:
    // Effect groups (asked with variant 0) and (effect, variant) pairs it supports.
    QSet<int> colorWords;
    QSet<std::pair<int, int>> effects;
    QSet<std::pair<int, int>> modes;
    // When false, no renderer object can be made.
    bool available = true;
    int version = 330;
    int alive = 0;
    int made = 0;

    int glVersion() override { return available ? version : 0; }

    std::unique_ptr<IRendererObject> createRenderer() override
    {
        if (!available)
            return nullptr;
        ++made;
        return std::make_unique<Object>(*this);
    }

private:
    class Object : public IRendererObject {
    public:
        explicit Object(FakeRendererProbe& probe) : probe_(probe) { ++probe_.alive; }
        ~Object() override { --probe_.alive; }
        bool isEffectSupported(int group, int variant) override
        {
            return (variant == 0 && probe_.colorWords.contains(group)) || probe_.effects.contains({group, variant});
        }
        bool isModeSupported(int effect, int mode) override { return probe_.modes.contains({effect, mode}); }

    private:
        FakeRendererProbe& probe_;
    };
};
