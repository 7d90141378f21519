#pragma once
// The start-up's registration of the Career Brainstormer's screens: its frame (which
// the launchers find by class name), its toolbar set-up, its dialogs and its pictures.

void RegisterBrainstormerScreens();
