#pragma once
// The start-up's registration of the Career Brainstormer's screens: its frame (which
// the launchers find by class name) and its toolbar set-up.

void RegisterBrainstormerScreens();
