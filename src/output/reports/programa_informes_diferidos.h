#pragma once
// The suite's deferred-report program (the one that prints reports later), told apart by the
// running program's executable name (without folder and extension, compared without regard to
// case). The printing of documents and the e-invoice window both ask for it. An installation value
// the program sets at start (hook "ProgramasSuite::programaInformesDiferidos"): where none was set
// the name is empty (no program), and once hooks are required reading it is an error naming the hook.
//
//   ProgramasSuite::fijarProgramaInformesDiferidos(QStringLiteral("InformesDiferidos"));
//   if (ProgramasSuite::esProgramaInformesDiferidos()) ... print the report instead of the printer ...

#include <QString>

namespace ProgramasSuite {

void fijarProgramaInformesDiferidos(const QString &nombre);
QString programaInformesDiferidos();
bool esProgramaInformesDiferidos();

} // namespace ProgramasSuite
