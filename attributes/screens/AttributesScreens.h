#pragma once
// The start-up's registration of the Attribute Ratings's screens: its frame (which
// the launchers find by class name) and its toolbar set-up.

void RegisterAttributesScreens();
