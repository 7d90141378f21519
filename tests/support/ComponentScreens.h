#pragma once
// The five components' screens registered as the program's start-up
// registers them: their frames' class records and toolbar set-ups.
#include "analyzer/screens/AnalyzerScreens.h"
#include "attributes/screens/AttributesScreens.h"
#include "brainstormer/screens/BrainstormerScreens.h"
#include "personality/screens/PersonalityScreens.h"
#include "plane/screens/PlaneScreens.h"

inline void RegisterComponentScreens()
{
    RegisterPersonalityScreens();
    RegisterPlaneScreens();
    RegisterAnalyzerScreens();
    RegisterAttributesScreens();
    RegisterBrainstormerScreens();
}
