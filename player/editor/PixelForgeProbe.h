#pragma once

#include "IRendererProbe.h"

#include <QString>

// Probes through a renderer object of the PixelForge library, made and destroyed
// again through the library's two exports resolved by name.
class PixelForgeProbe : public IRendererProbe {
public:
    // The player's renderer library.
    PixelForgeProbe() = default;
    // The library file at this path.
    explicit PixelForgeProbe(const QString& libraryPath) : libraryPath_(libraryPath) {}

    int glVersion() override;

private:
    QString libraryPath_;
};
