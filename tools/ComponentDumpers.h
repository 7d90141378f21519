#pragma once
// Dumpers of the files of the user database and the components. Each reads
// its file from the archive and prints it; an invalid file raises
// CArchiveException with the reason in its detail.
#include <ostream>

class CArchive;

void DumpUserInfo(CArchive& ar, std::ostream& out);       // userinfo.dat: never prints a password or verifier
void DumpPType(CArchive& ar, std::ostream& out);          // ptype.dat
void DumpInitPType(CArchive& ar, std::ostream& out);      // InitPType.dat
void DumpPlane(CArchive& ar, std::ostream& out);          // plane.dat
void DumpAnalyzer(CArchive& ar, std::ostream& out);       // analyzer.dat
void DumpInitAnalyzer(CArchive& ar, std::ostream& out);   // InitAnalyzer.dat
