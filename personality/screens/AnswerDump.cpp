#include "personality/screens/AnswerDump.h"

void WriteAnswerDump(CPTypeFrame& frame) { (void)frame; }
