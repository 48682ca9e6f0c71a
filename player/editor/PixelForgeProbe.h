#pragma once

#include "IRendererProbe.h"

#include <QString>

// Probes through renderer objects of the PixelForge library, made and destroyed
// through the library's two exports resolved by name.
class PixelForgeProbe : public IRendererProbe {
public:
    // The player's renderer library.
    PixelForgeProbe() = default;
    // The library file at this path.
    explicit PixelForgeProbe(const QString& libraryPath) : libraryPath_(libraryPath) {}

    int glVersion() override;
    std::unique_ptr<IRendererObject> createRenderer() override;

private:
    QString libraryPath_;
};

// The one probe of the player's renderer library, shared by the program tree and the menu.
IRendererProbe& playerRendererProbe();
