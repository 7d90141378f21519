#pragma once
// The start-up's registration of the Plane Flight Exercise's screens: their
// dialog templates, its frame (which the launchers find by class name) and
// its toolbar set-up.

void RegisterPlaneScreens();
