// A second workstation for the stock tests: it opens the program's database object on the connection
// string in KD_HIJO_CADENA and, in one transaction, takes an automatic lot and records a movement of
// it ("lote"), or takes the next entry number of a month, period and register type and records an
// entry line with it ("asiento"), or builds and runs the reversing entry of a stored document
// ("contra"), telling the test on its standard output:
//   esperando     SQLite: the connection has met another one's lock and waits for it
//   lote <n>      the lot taken
//   asiento <n>   the entry number taken
//   contra <n>    the entry number of the reversal
//   fallo <t>     what failed
//
//   kd_hijo_stock lote
//   kd_hijo_stock asiento 3 2024 VTA
//   kd_hijo_stock contra NCPE 0001 00000012 A
//
// On PostgreSQL the test sees the wait in the server's lock table.
#include "db/db_dll.h"
#include "document/contabilidad/ast_contraasiento.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/forma_codigo.h"
#include "platform/ui/dialogos.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Dialogos::instalar(std::make_unique<DialogosGuionados>());
    const QStringList args = app.arguments();
    const QString modo = args.value(1);
    if (modo != u"lote" && !(modo == u"asiento" && args.size() == 5) &&
        !(modo == u"contra" && args.size() == 6)) {
        decir(QStringLiteral(
            "uso: kd_hijo_stock lote | asiento <mes> <periodo> <tipo de registro> | contra <tc> "
            "<sucursal> <numero> <letra>"));
        return 2;
    }
    if (!abrirBaseDelHijo())
        return 2;
    // A lock is waited for up to a minute, whatever the connection was given.
    vigilarEsperas({.limite = 60000});
    DB_Dll &db = gDB_Dll();
    try {
        ADODB::Transaccion tx(db.gCnn());
        if (modo == u"asiento") {
            const int mes = args.value(2).toInt();
            const std::int32_t n = ast::ValidaTCRegistraciones(mes, args.value(3), args.value(4), db);
            db.gCnn().Execute(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, MES_OPERATIVO, PERIODO, TIPO_REG, "
                                             "[NUMERO ASIENTO]) VALUES ('RM', ") +
                              QString::number(mes) + u',' + DB_Dll::SQLValue(Valor(args.value(3).toInt())) +
                              u',' + DB_Dll::SQLValue(Valor(args.value(4))) + u',' + QString::number(n) +
                              u')');
            tx.commit();
            decir(QStringLiteral("asiento ") + QString::number(n));
            liberarDB_Dll();
            return 0;
        }
        if (modo == u"contra") {
            const ADODB::Guion script = ast::GeneraContraAsiento(
                args.value(2), args.value(3), args.value(4), args.value(5), args.value(2), false, {}, {}, db);
            db.gCnn().Execute(script);
            ADODB::Recordset rs;
            QString sql =
                QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS N FROM MV_ASIENTOS WHERE TC = ? AND "
                               "SUCURSAL = ? AND NUMERO = ? AND LETRA = 'C'");
            db.AbrirRecordsetConParametros(
                sql, rs, {Valor(args.value(2)), Valor(args.value(3)), Valor(args.value(4))});
            const QString n = rs.State() == ADODB::adStateOpen && !rs.Eof()
                                  ? rs.Fields(0).Value().textoNoNulo()
                                  : QString();
            db.CierraRecordset(rs);
            tx.commit();
            decir(QStringLiteral("contra ") + n);
            liberarDB_Dll();
            return 0;
        }
        ClsCmnCptes c;
        const QString lote = c.ObtieneLoteAutomatico();
        db.gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, NROLOTE) VALUES ('IR', '2', ") +
            DB_Dll::SQLValue(Valor(ToziJix2::FormaCodigo(lote, 25))) + u')');
        tx.commit();
        decir(QStringLiteral("lote ") + lote);
    } catch (const ErrorVB &e) {
        decir(QStringLiteral("fallo ") + e.Description);
    }
    liberarDB_Dll();
    return 0;
}
