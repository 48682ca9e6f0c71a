#pragma once

#include <QString>
#include <QStringList>

// Writes picture i of `pictures` at (0, i x its height) into one image `width`
// wide and `pictures` x `height` high. Nothing is written for no pictures or when
// the file's folder is missing, and neither is reported.
void savePageStrip(const QStringList& pictures, int width, int height, const QString& file);
