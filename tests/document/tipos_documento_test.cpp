// The CUIT and CUIL identity document types, read from TA_TIPODOCUMENTO on the engine of this run.
#include "document/servicios/tipos_documento.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

// Fills the document types table with spellings of each description, then asks EsTipoDocumentoCuit
// for each code, so the answer has to come from the stored description.
class TiposDocumento : public prueba::ConEsquema {};

TEST_F(TiposDocumento, EsCuitPorSuDescripcion)
{
    // Case, dots and outer spaces don't count, so " cuit " and "c.u.i.l." pass; inner spaces or
    // extra text do, so "C U I T" and "CUIT-X" fail.
    const struct {
        const char *codigo;
        const char *descripcion; // nullptr: no row
        bool cuit;
    } casos[] = {
        {"80", "C.U.I.T.", true}, {"81", " cuit ", true},   {"82", "CUIT.", true},    {"83", "C.U.I.T", true},
        {"86", "CUIL", true},     {"87", "c.u.i.l.", true}, {"88", "CUIL.", true},    {"89", "C.U.I.L", true},
        {"96", "DNI", false},     {"97", "CUIT-X", false},  {"98", "C U I T", false}, {"99", nullptr, false},
    };
    for (const auto &c : casos)
        if (c.descripcion)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES (?, ?)"),
                {Valor(QString::fromLatin1(c.codigo)), Valor(QString::fromLatin1(c.descripcion))});
    for (const auto &c : casos)
        EXPECT_EQ(ModGlobal::EsTipoDocumentoCuit(QString::fromLatin1(c.codigo)), c.cuit) << c.codigo;
    // Spliced into the statement, this code would match row 80 and give true.
    EXPECT_FALSE(ModGlobal::EsTipoDocumentoCuit(QStringLiteral("80' OR '1'='1")));
}

} // namespace
