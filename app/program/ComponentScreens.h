#pragma once
// The five components' screens, registered in one call: their frames' class
// records and toolbar set-ups. The program's start-up, the screen renderer
// and the tests of the whole program make it (vx_component_screens).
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
