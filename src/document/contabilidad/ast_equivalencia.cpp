// Module ast: the accounting equivalent of a document type.

#include "document/contabilidad/ast_equivalencia.h"

#include "startup/configuracion.h"

#include <iterator>

namespace ast {

namespace {

// The types filed under a configured equivalent, and the key of the setting that holds it.
struct Equivalencia {
    const char *tipo;
    const char *clave;
};
constexpr Equivalencia Equivalencias[] = {
    {"FCC", "EQU_FCC"}, {"FPC", "EQU_FPC"},  {"FP", "EQU_FP"},     {"NCC", "EQU_NCC"}, {"LNCC", "EQU_NCC"},
    {"NDC", "EQU_NDC"}, {"LNDC", "EQU_NDC"}, {"PG", "EQU_PG"},     {"FC", "EQU_FC"},   {"NC", "EQU_NC"},
    {"ND", "EQU_ND"},   {"CB", "EQU_CB"},    {"CBCT", "EQU_CBCT"}, {"TK", "EQU_TK"},   {"TKFC", "EQU_TKFC"},
};

} // namespace

QString ObtieneEquivalenciaContable(const QString &TC)
{
    const QString tc = TC.trimmed();
    for (const Equivalencia &e : Equivalencias)
        if (tc.compare(QLatin1String(e.tipo), Qt::CaseInsensitive) == 0)
            return ModGlobal::Cfg(QLatin1String(e.clave)).trimmed();
    return tc;
}

} // namespace ast
