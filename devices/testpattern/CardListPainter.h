#pragma once

#include "CardMessage.h"

#include <QList>

class QPainter;

// Draws receiving-card rectangles with their connection order and corner
// coordinates, white on what is already painted; shared by the connection-order
// window and the wizard window's rectangle view.
void paintCardList(QPainter& painter, const QList<CardMessage>& cards);
