#pragma once

class QWidget;

// The pictures of the panels (window icon, switch, built-in background pictures)
// are compiled into this static library, whose resources register only when asked:
// every widget that shows one of them calls ensurePanelResources first.
void ensurePanelResources();

// Gives window the player's icon ":/main_page/images/P7_Icon/logo_icon.png".
void setPlayerWindowIcon(QWidget* window);
