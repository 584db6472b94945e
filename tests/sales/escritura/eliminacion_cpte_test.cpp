// The deletes of a changed document's stored rows and of a retired proforma, on the engine of this
// run: the script built, run in a transaction and the rows read back.
#include "sales/escritura/eliminacion_cpte.h"

#include "db/modglobal_sesion.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "util/scripts.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Builds an SQL string literal by doubling each apostrophe: 0001000'0001A comes out as
// '0001000''0001A'. The inserts and counts below splice their values in as text, so a value that
// skips this breaks the statement.
QString q(const QString &v)
{
    return u'\'' + QString(v).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Fixture that seeds documents, runs a script and reports which tables still hold rows. Tests
// state their results as table names or as a count out of seven.
class Eliminacion : public prueba::ConEsquema {
protected:
    // Runs the script and compares the reported error with debeFallar, so an unexpected success
    // fails the test just as an unexpected error does. On a mismatch the error text and the
    // executed SQL are printed.
    void ejecutar(const ADODB::Guion &script, bool debeFallar = false)
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        ModGlobal::GActualizarDatoScript(script, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        EXPECT_EQ(huboError, debeFallar) << textoError.toStdString() << "\n" << ejecutado.toStdString();
    }
    // Renders the whole script with the bound values written in, which lets a test search for keys
    // that the statements' own texto does not contain.
    static QString texto(const ADODB::Guion &script) { return TextoGuion(script, QStringLiteral("\r\n")); }
    void sql(const QString &s) { db->gCnn().Execute(s); }
    // A stored document with one row in each table a change deletes.
    void documento(const QString &tc, const QString &id)
    {
        // Already quoted and comma-separated, so it fills both columns of a VALUES list through a
        // single placeholder.
        const QString clave = q(tc) + u',' + q(id);
        sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES (%1)").arg(clave));
        for (const char *tabla :
             {"V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV", "V_MV_STOCK", "V_MV_RESERVAS"})
            sql(QStringLiteral("INSERT INTO %1 (TC, IDCOMPROBANTE) VALUES (%2)")
                    .arg(QLatin1String(tabla), clave));
        // Entries have no IDCOMPROBANTE here; the identifier is cut into 4, 8 and 1 characters.
        // 0001000'0001A gives 0001, 000'0001 and A.
        sql(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES (%1, %2, %3, %4)")
                .arg(q(tc), q(id.mid(0, 4)), q(id.mid(4, 8)), q(id.mid(12, 1))));
    }
    int cuenta(const char *tabla, const QString &tc, const QString &id)
    {
        // Must cut the identifier exactly as documento does, or the entry rows would never be
        // found.
        const QString donde = QLatin1String(tabla) == u"MV_ASIENTOS"
                                  ? QStringLiteral("SUCURSAL = %1 AND NUMERO = %2 AND LETRA = %3")
                                        .arg(q(id.mid(0, 4)), q(id.mid(4, 8)), q(id.mid(12, 1)))
                                  : QStringLiteral("IDCOMPROBANTE = %1").arg(q(id));
        return int(filas(QStringLiteral("SELECT * FROM %1 WHERE TC = %2 AND %3")
                             .arg(QLatin1String(tabla), q(tc), donde))
                       .size());
    }
    // The tables a document keeps after a script, in the order the delete script names them.
    QStringList conFilas(const QString &tc, const QString &id)
    {
        QStringList r;
        for (const char *tabla : Tablas)
            if (cuenta(tabla, tc, id) > 0)
                r << QLatin1String(tabla);
        return r;
    }

    // The order matters twice: the first test requires the deletes to appear in this sequence, and
    // conFilas lists its results in it, so expected lists must follow it. Its seven entries are
    // the 7 that stands for an intact document.
    static constexpr const char *Tablas[] = {"V_MV_RESERVAS",    "V_MV_STOCK",      "MV_ASIENTOS",
                                             "V_MV_CPTE_OBSERV", "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS",
                                             "V_MV_CPTE"};
    // GoogleTest builds a new fixture for each test, so modification modes set in one do not reach
    // the next; within a test they stay set until cleared.
    EstadoVentas f;
    // The apostrophe puts quoting to the test in every script, and it falls in the number part.
    // The two differ in one digit of that number.
    const QString A = QStringLiteral("0001000'0001A"), B = QStringLiteral("0001000'0002A");
};

TEST_F(Eliminacion, CambiarUnaFacturaBorraSusFilasAntesDeLasNuevas)
{
    documento(QStringLiteral("FC"), A);
    documento(QStringLiteral("FC"), B);
    // Same identifier as the first invoice under another type, so a delete that ignored TC would
    // show up as missing rows here.
    documento(QStringLiteral("NC"), A);
    const QString nuevas =
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', %1)\r").arg(q(A));
    // The insert is already in the script before the deletes are asked for, so they have to be
    // placed ahead of it.
    ADODB::Guion script = prueba::guion({nuevas});
    f.mModificacionFacturas = true;
    EliminaCpteModificado(f, QStringLiteral("FC"), A, script);

    // Reservations, stock, entry, notes, tasks, lines and header, in that order, before the new rows.
    qsizetype antes = -1;
    // Starting at -1 lets a match at position 0 pass, while a missing delete also yields -1 and
    // fails. The trailing WHERE keeps V_MV_CPTE from matching V_MV_CPTEINSUMOS.
    for (const char *tabla : Tablas) {
        const qsizetype p =
            texto(script).indexOf(QStringLiteral("DELETE %1 WHERE").arg(QLatin1String(tabla)));
        EXPECT_GT(p, antes) << tabla;
        antes = p;
    }
    // Seven deletes plus the insert that was there.
    ASSERT_EQ(script.size(), 8);
    EXPECT_EQ(script.last().texto, nuevas);
    EXPECT_TRUE(texto(script).contains(QStringLiteral("NUMERO = '000''0001' AND LETRA = 'A'")));
    // Stops short of the last statement, since the insert does carry the key as literal text.
    for (qsizetype i = 0; i + 1 < script.size(); ++i)
        EXPECT_FALSE(script[i].texto.contains(QStringLiteral("0001"))) << i; // the key is bound
    ejecutar(script);
    // The header is the one the insert wrote after the old one was deleted; the other six tables
    // stay empty for this document.
    EXPECT_EQ(conFilas(QStringLiteral("FC"), A), QStringList{QStringLiteral("V_MV_CPTE")});
    EXPECT_EQ(conFilas(QStringLiteral("FC"), B).size(), 7);
    EXPECT_EQ(conFilas(QStringLiteral("NC"), A).size(), 7);

    // A changed delivery note deletes the same.
    f.mModificacionFacturas = false;
    f.mModificacionRemitos = true;
    // Without this the earlier deletes and insert would run again along with the new ones.
    script.clear();
    EliminaCpteModificado(f, QStringLiteral("NC"), A, script);
    ejecutar(script);
    // No insert follows this time, so the header is gone too.
    EXPECT_TRUE(conFilas(QStringLiteral("NC"), A).isEmpty());
}

TEST_F(Eliminacion, UnPedidoCambiadoSoloBorraNotasTareasLineasYCabecera)
{
    documento(QStringLiteral("NP"), A);
    ADODB::Guion script;
    f.mModificacionPedidos = true;
    EliminaCpteModificado(f, QStringLiteral("NP"), A, script);
    // Starting with the notes shows that no delete for reservations, stock or entry comes first.
    EXPECT_TRUE(texto(script).startsWith(QStringLiteral("DELETE V_MV_CPTE_OBSERV WHERE TC = 'NP' AND ")));
    EXPECT_EQ(script.size(), 4);
    ejecutar(script);
    EXPECT_EQ(conFilas(QStringLiteral("NP"), A),
              (QStringList{QStringLiteral("V_MV_RESERVAS"), QStringLiteral("V_MV_STOCK"),
                           QStringLiteral("MV_ASIENTOS")}));

    // Outside the modification modes the script stays as it is.
    f.mModificacionPedidos = false;
    script = prueba::guion({QStringLiteral("x")});
    EliminaCpteModificado(f, QStringLiteral("NP"), A, script);
    EXPECT_EQ(prueba::textos(script), QStringList{QStringLiteral("x")});
}

TEST_F(Eliminacion, UnNumeroCambiadoAOtroGuardadoNoLoPisa)
{
    // Loaded as A, the boxes edited to B, which is stored: the new header meets B's key, the save
    // fails and neither document changes.
    documento(QStringLiteral("FC"), A);
    documento(QStringLiteral("FC"), B);
    ADODB::Guion script = prueba::guion(
        {QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', %1)\r").arg(q(B))});
    f.mModificacionFacturas = true;
    EliminaCpteModificado(f, QStringLiteral("FC"), A, script);
    // Rendered with its values, each delete must leave B unnamed: the deletes go by the identifier
    // passed in, not by the one in the insert.
    for (qsizetype i = 0; i + 1 < script.size(); ++i)
        EXPECT_FALSE(TextoSentencia(script[i]).contains(q(B))) << i;
    ejecutar(script, true);
    // The deletes for A come before the failing insert, so its seven rows are here only because
    // the transaction undid them.
    EXPECT_EQ(conFilas(QStringLiteral("FC"), A).size(), 7);
    EXPECT_EQ(conFilas(QStringLiteral("FC"), B).size(), 7);

    // An empty identifier deletes nothing.
    script.clear();
    EliminaCpteModificado(f, QStringLiteral("FC"), QString(), script);
    ejecutar(script);
    EXPECT_EQ(conFilas(QStringLiteral("FC"), A).size(), 7);
}

TEST_F(Eliminacion, UnaFacturaRetiraLaProformaDeLaQueSale)
{
    // Same first four characters and same letter, so only the number tells the two proformas
    // apart.
    const QString P = QStringLiteral("0002000'0005X"), otra = QStringLiteral("0002000'0006X");
    for (const QString &id : {P, otra}) {
        documento(QStringLiteral("FP"), id);
        const QString suc = q(id.mid(0, 4)), nro = q(id.mid(4, 8)), letra = q(id.mid(12, 1));
        // Applied by the proforma to a delivery note and to an invoice; a receipt applied to it.
        for (const char *destino : {"RM", "FC"})
            sql(QStringLiteral(
                    "INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN) "
                    "VALUES ('FP', %1, %2, %3, %4, '%5')")
                    .arg(q(id), suc, nro, letra, QLatin1String(destino)));
        // Here the proforma is on the origin side, so its key goes in the _ORIGEN columns. Each
        // proforma ends up with three application rows.
        sql(QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                           "NUMERO_ORIGEN, LETRA_ORIGEN) VALUES ('CBFP', '0001000000001X', 'FP', %1, %2, %3)")
                .arg(suc, nro, letra));
    }
    // Lists the applications touching a proforma from either side as TC>TCO_ORIGEN, in ID order.
    // An untouched one gives FP>RM, FP>FC and CBFP>FP.
    auto aplicaciones = [&](const QString &id) {
        QStringList r;
        const auto fs =
            filas(QStringLiteral("SELECT TC, TCO_ORIGEN FROM MV_APLICACION WHERE (SUCURSAL = %1 AND "
                                 "NUMERO = %2) OR (SUCURSAL_ORIGEN = %1 AND NUMERO_ORIGEN = %2) ORDER BY ID")
                      .arg(q(id.mid(0, 4)), q(id.mid(4, 8))));
        for (const auto &fila : fs)
            r << fila.value(QStringLiteral("TC")).textoNoNulo().trimmed() + u'>' +
                     fila.value(QStringLiteral("TCO_ORIGEN")).textoNoNulo().trimmed();
        return r;
    };

    ADODB::Guion lista = prueba::guion(
        {QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '0001000000001A')")});
    // Pairs that must add nothing: both the document type and the applied type have to match, so
    // one right value out of two is not enough.
    for (const auto &[tc, apTc] : {std::pair{"TKFC", "FP"}, std::pair{"FC", "RM"}, std::pair{"FP", "FP"}}) {
        GeneraScriptFP(lista, QLatin1String(tc), QLatin1String(apTc), P);
        EXPECT_EQ(lista.size(), 1) << tc << " " << apTc;
    }
    // Case and surrounding spaces do not prevent the match. The three new statements go after the
    // existing one, and the rendered value is trimmed but keeps its lower case: 'fp'.
    GeneraScriptFP(lista, QStringLiteral("fc "), QStringLiteral(" fp"), P);
    ASSERT_EQ(lista.size(), 4);
    EXPECT_TRUE(TextoSentencia(lista[1]).startsWith(
        QStringLiteral("DELETE MV_ASIENTOS where TC = 'fp' AND  sucursal = '0002'")));
    ejecutar(lista);
    // Only stock and entry are removed; unlike a changed invoice, the retired proforma keeps its
    // header, lines, tasks, notes and reservations.
    EXPECT_EQ(conFilas(QStringLiteral("FP"), P),
              (QStringList{QStringLiteral("V_MV_RESERVAS"), QStringLiteral("V_MV_CPTE_OBSERV"),
                           QStringLiteral("V_MV_CPTETAREAS"), QStringLiteral("V_MV_CPTEINSUMOS"),
                           QStringLiteral("V_MV_CPTE")}));
    // Of the three applications only the one to the delivery note, FP>RM, is gone.
    EXPECT_EQ(aplicaciones(P), (QStringList{QStringLiteral("FP>FC"), QStringLiteral("CBFP>FP")}));
    EXPECT_EQ(conFilas(QStringLiteral("FP"), otra).size(), 7);
    EXPECT_EQ(aplicaciones(otra).size(), 3);
}

} // namespace
