#include "personality/screens/PTTable.h"

IMPLEMENT_DYNCREATE(CPTTable, CFormViewEx)

CPTTable::CPTTable() : CFormViewEx(IDD, 0) {}

CPTTable::~CPTTable() = default;

void CPTTable::CloseDescriptions() {}
