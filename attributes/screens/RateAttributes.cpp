#include "attributes/screens/RateAttributes.h"

IMPLEMENT_DYNCREATE(CRateAttributes, CMoveValPage)

void CRateAttributes::UseLifeAnalyzer() {}
